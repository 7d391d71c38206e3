// A module's place among the framework's libraries: its extension-module record and its resource handle.
#pragma once

#include "cadui/object.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// Records the module and its resources.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Ends the module's part in the framework: its windows still open are destroyed (their code is about to
// go), its library objects are deleted, and the record is marked uninitialised.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// The object that joins a module to the framework's chain of libraries. Resources are looked up through the
// current resource handle only, so that two modules' templates with the same id never mix; the chain says
// which modules are attached.
class CDynLinkLibrary : public CCmdTarget {
    DECLARE_DYNAMIC(CDynLinkLibrary)

public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
};

// The modules attached to the framework, in the order they were attached.
std::size_t AfxDynLinkLibraryCount();

// The module whose resources dialogs and pictures load from.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);
