// What the host checks before it lets a shared object in as a module.
#pragma once

// Release 16 of the interface: a module built for another release is refused.
constexpr int ACRX_API_VERSION = 16;

extern "C" {
int acrxGetApiVersion();
void _SetacrxPtp(void* table);
}
