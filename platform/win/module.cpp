/*
 * Gives the load base of the shared object holding an address.
 */
#include <dlfcn.h>

#include "cad/win.h"

HINSTANCE cadModuleOfAddress(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}
