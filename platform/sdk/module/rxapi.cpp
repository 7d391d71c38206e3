// The two exports every module carries for the host's version check and its pointer table.
#include "cad/rxapi.h"

namespace {
void* hostPointerTable = nullptr;
}

extern "C" __attribute__((visibility("default"))) int acrxGetApiVersion() { return ACRX_API_VERSION; }

extern "C" __attribute__((visibility("default"))) void _SetacrxPtp(void* table) { hostPointerTable = table; }
