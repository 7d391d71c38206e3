#include "cadui/module.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "cad/resource.h"
#include "cadui/wnd.h"

namespace {

std::vector<CDynLinkLibrary*>& libraries() {
    static auto* chain = new std::vector<CDynLinkLibrary*>;
    return *chain;
}

// The module a window belongs to: where its object's class is defined, or where its template came from.
bool belongsTo(HWND window, HMODULE module) {
    if (window->dialog && window->dialog->resources == module) return true;
    const CWnd* object = window->attached;
    return object != nullptr && cadModuleOfAddress(&typeid(*object)) == module;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CCmdTarget)

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
    if (!state.bInitialized) return;
    // Windows whose code goes with the module close as the user would close them, while the code is still
    // there to hear of it.
    std::vector<cadui::WindowRef> closing;
    for (HWND window : cadui::topLevelWindows()) {
        if (belongsTo(window, state.hModule)) closing.emplace_back(window);
    }
    for (const cadui::WindowRef& window : closing) {
        if (window.alive()) cadui::destroyWindow(window.get());
    }
    std::vector<CDynLinkLibrary*> ending;
    for (CDynLinkLibrary* library : libraries()) {
        if (library->m_hModule == state.hModule) ending.push_back(library);
    }
    for (CDynLinkLibrary* library : ending) delete library;
    state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL)
    : m_hModule(state.hModule), m_hResource(state.hResource) {
    libraries().push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() { std::erase(libraries(), this); }

std::size_t AfxDynLinkLibraryCount() { return libraries().size(); }

HINSTANCE AfxGetResourceHandle() { return cadCurrentResourceHandle(); }

void AfxSetResourceHandle(HINSTANCE resources) { cadSetCurrentResourceHandle(resources); }
