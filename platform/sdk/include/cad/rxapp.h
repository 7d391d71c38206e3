// The application framework every module is built on: the application object that receives the host's
// messages, and the registration tables of commands and LISP functions it walks.
//
// The tables are data sections of the module (ARXCOMMA, ADSSYMBO, DBXCUSTO), each a run of pointers to
// entries; the linker brackets each section with __start_/__stop_ symbols, and the framework walks the
// slots in section order. A module's entries live in one translation unit compiled without top-level
// reordering, so section order is source order; LISP function codes depend on it.
#pragma once

#include "cad/rx.h"

struct ArxCommandEntry {
    const char* group;
    const char* globalName;
    const char* localName;  // null: load from the string table with localNameId
    Adesk::Int32 flags;
    AcRxFunctionPtr function;
    AcEdUIContext* uiContext;
    int localNameId;
    int reserved[2];
};

struct ArxLispEntry {
    const char* name;  // null: load from the string table with nameId
    int (*function)();
    Adesk::UInt8 registerFunction;  // 1: also acedRegFunc
    int nameId;
};

struct ArxCustomClassEntry {
    void (*initialize)();
    void (*uninitialize)();
};

class AcRxDbxApp {
public:
    constexpr AcRxDbxApp() = default;
    AcRxDbxApp(const AcRxDbxApp&) = delete;
    AcRxDbxApp& operator=(const AcRxDbxApp&) = delete;

    virtual AcRx::AppRetCode On_kInitAppMsg(void* pkt);
    virtual AcRx::AppRetCode On_kUnloadAppMsg(void* pkt);
    virtual AcRx::AppRetCode On_kLoadDwgMsg(void* pkt);
    virtual AcRx::AppRetCode On_kUnloadDwgMsg(void* pkt);
    virtual AcRx::AppRetCode On_kInvkSubrMsg(void* pkt);
    virtual AcRx::AppRetCode On_kCfgMsg(void* pkt);
    virtual AcRx::AppRetCode On_kEndMsg(void* pkt);
    virtual AcRx::AppRetCode On_kQuitMsg(void* pkt);
    virtual AcRx::AppRetCode On_kSaveMsg(void* pkt);
    virtual AcRx::AppRetCode On_kDependencyMsg(void* pkt);
    virtual AcRx::AppRetCode On_kNoDependencyMsg(void* pkt);
    virtual AcRx::AppRetCode On_kOleUnloadAppMsg(void* pkt);
    virtual AcRx::AppRetCode On_kPreQuitMsg(void* pkt);
    virtual AcRx::AppRetCode On_kInitDialogMsg(void* pkt);
    virtual AcRx::AppRetCode On_kEndDialogMsg(void* pkt);
    virtual AcRx::AppRetCode On_kNullMsg(void* pkt);
    virtual void RegisterServerComponents() = 0;

    // Hands one host message to its handler; codes without a handler answer 0.
    AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt);

    void SetModuleInstance(HINSTANCE instance) { m_hdllInstance = instance; }
    HINSTANCE GetModuleInstance() const { return m_hdllInstance; }

protected:
    ~AcRxDbxApp() = default;

    HINSTANCE m_hdllInstance = nullptr;
    Adesk::UInt8 m_bUnlocked = 1;  // the host may unload the module
    Adesk::UInt8 m_bMDIAware = 1;  // the module works with several open drawings
};

class AcRxArxApp : public AcRxDbxApp {
public:
    constexpr AcRxArxApp() = default;

    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override;
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override;
    AcRx::AppRetCode On_kLoadDwgMsg(void* pkt) override;
    AcRx::AppRetCode On_kUnloadDwgMsg(void* pkt) override;
    AcRx::AppRetCode On_kInvkSubrMsg(void* pkt) override;

protected:
    ~AcRxArxApp() = default;
};

// The module's application object, defined by IMPLEMENT_ARX_ENTRYPOINT.
AcRxArxApp* acrxGetApp();

#define ARX_TABLE_SLOT(table) __attribute__((used, section(#table)))

#define ARX_COMMAND_ENTRY_IMPL(tag, group, global, local, flags, function, nameId)                       \
    static const ArxCommandEntry arxCommandEntry_##tag = {group, global, local, flags, function, nullptr, \
                                                          nameId, {0, 0}};                                \
    ARX_TABLE_SLOT(ARXCOMMA) static const ArxCommandEntry* const arxCommandSlot_##tag = &arxCommandEntry_##tag

// A command of the module's group; the function is void(void).
#define ARX_COMMAND_ENTRY(group, globalName, localName, flags, function) \
    ARX_COMMAND_ENTRY_IMPL(group##_##globalName, #group, #globalName, #localName, flags, function, -1)

// A command whose local name is the module's string with the given id.
#define ARX_COMMAND_ENTRY_BY_ID(group, globalName, flags, function, localNameId) \
    ARX_COMMAND_ENTRY_IMPL(group##_##globalName, #group, #globalName, nullptr, flags, function, localNameId)

#define ARX_LISP_ENTRY_IMPL(tag, name, function, registerFlag, nameId)                                 \
    static const ArxLispEntry arxLispEntry_##tag = {name, function, registerFlag, nameId};             \
    ARX_TABLE_SLOT(ADSSYMBO) static const ArxLispEntry* const arxLispSlot_##tag = &arxLispEntry_##tag

// A LISP function of the module; the function is int(void). Its function code is its ordinal in the table.
#define ARX_LISP_ENTRY(name, function, registerFlag) ARX_LISP_ENTRY_IMPL(name, #name, function, registerFlag, -1)

#define ARX_LISP_ENTRY_BY_ID(tag, function, registerFlag, nameId) \
    ARX_LISP_ENTRY_IMPL(tag, nullptr, function, registerFlag, nameId)

// Defines the module's one application object, constant-initialised so that its fields hold their values
// from the moment the module is mapped, and the exported entry that hands each host message to it.
#define IMPLEMENT_ARX_ENTRYPOINT(AppClass)                                                      \
    constinit AppClass theArxApp;                                                               \
    AcRxArxApp* acrxGetApp() { return &theArxApp; }                                             \
    extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(          \
        AcRx::AppMsgCode msg, void* pkt) {                                                      \
        return theArxApp.acrxEntryPoint(msg, pkt);                                              \
    }
