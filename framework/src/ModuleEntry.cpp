#include "framework/ModuleEntry.h"

#include "cadui/acui.h"

namespace {

// Any address inside the module names it.
HINSTANCE thisModule() {
    return cadModuleOfAddress(reinterpret_cast<const void*>(&thisModule));
}

// The module's record as an extension library of the dialog framework.
AFX_EXTENSION_MODULE extensionModule;

__attribute__((constructor)) void processAttach() {
    DllMain(thisModule(), DLL_PROCESS_ATTACH, nullptr);
}

__attribute__((destructor)) void processDetach() {
    DllMain(thisModule(), DLL_PROCESS_DETACH, nullptr);
}

}  // namespace

BOOL APIENTRY DllMain(HINSTANCE hInstance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        acrxGetApp()->SetModuleInstance(hInstance);
        AfxInitExtensionModule(extensionModule, hInstance);
        // Joins the framework's chain of libraries; AfxTermExtensionModule deletes it.
        new CDynLinkLibrary(extensionModule);
        InitAcUiDLL();
    } else if (reason == DLL_PROCESS_DETACH) {
        if (extensionModule.bInitialized) AfxTermExtensionModule(extensionModule);
    }
    return TRUE;
}

HINSTANCE moduleInstance() {
    return acrxGetApp()->GetModuleInstance();
}
