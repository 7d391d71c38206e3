#include "framework/ModuleEntry.h"

namespace {

// Any address inside the module names it.
HINSTANCE thisModule() { return cadModuleOfAddress(reinterpret_cast<const void*>(&thisModule)); }

bool extensionAttached = false;

__attribute__((constructor)) void processAttach() { DllMain(thisModule(), DLL_PROCESS_ATTACH, nullptr); }

__attribute__((destructor)) void processDetach() { DllMain(thisModule(), DLL_PROCESS_DETACH, nullptr); }

}  // namespace

BOOL APIENTRY DllMain(HINSTANCE hInstance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        acrxGetApp()->SetModuleInstance(hInstance);
        extensionAttached = true;
    } else if (reason == DLL_PROCESS_DETACH) {
        extensionAttached = false;
    }
    return TRUE;
}

HINSTANCE moduleInstance() { return acrxGetApp()->GetModuleInstance(); }
