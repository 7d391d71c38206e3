// The application object's base behaviour: registration from the module's tables.
//
// This file is compiled into every module, so the __start_/__stop_ symbols below are the module's own
// sections. They are weak: a module without LISP functions or custom classes has no such section, and
// both bounds are then null.
#include "cad/rxapp.h"

#include "cad/ads.h"
#include "cad/resource.h"

extern "C" {
// Each pair bounds an array of entry pointers. Iterating from start up to stop visits the slots in
// section order; with both bounds null, the range is empty and the walk visits nothing.
extern const ArxCommandEntry* const __start_ARXCOMMA[] __attribute__((weak, visibility("hidden")));
extern const ArxCommandEntry* const __stop_ARXCOMMA[] __attribute__((weak, visibility("hidden")));
extern const ArxLispEntry* const __start_ADSSYMBO[] __attribute__((weak, visibility("hidden")));
extern const ArxLispEntry* const __stop_ADSSYMBO[] __attribute__((weak, visibility("hidden")));
extern const ArxCustomClassEntry* const __start_DBXCUSTO[] __attribute__((weak, visibility("hidden")));
extern const ArxCustomClassEntry* const __stop_DBXCUSTO[] __attribute__((weak, visibility("hidden")));
}

namespace {

// The size of every buffer that a name is loaded into from the string table; it is passed to
// LoadString with the buffer.
constexpr int kNameBufferSize = 132;

// Lets a range-for walk a section's slots. Slots may be null, and every caller skips them.
template <class Entry>
struct Section {
    const Entry* const* first;
    const Entry* const* last;
    const Entry* const* begin() const { return first; }
    const Entry* const* end() const { return last; }
};

Section<ArxCommandEntry> commandTable() { return {__start_ARXCOMMA, __stop_ARXCOMMA}; }
Section<ArxLispEntry> lispTable() { return {__start_ADSSYMBO, __stop_ADSSYMBO}; }
Section<ArxCustomClassEntry> customClassTable() { return {__start_DBXCUSTO, __stop_DBXCUSTO}; }

// Calls visit(entry, functionCode) for every non-null LISP slot; the code counts the non-null slots from 0.
template <class Visit>
void forEachLispEntry(Visit visit) {
    // Null slots are skipped without using up a code: slots [A, null, B] give A code 0 and B code
    // 1. If visit returns false, the walk stops early.
    int code = 0;
    for (const ArxLispEntry* entry : lispTable()) {
        if (entry == nullptr) continue;
        if (!visit(*entry, code)) return;
        ++code;
    }
}

const char* lispName(const ArxLispEntry& entry, HINSTANCE module, char (&buffer)[kNameBufferSize]) {
    if (entry.name != nullptr) return entry.name;
    // The buffer is cleared first, so a load that writes nothing yields an empty name rather than
    // stale bytes. The returned pointer lives as long as the caller's buffer.
    buffer[0] = '\0';
    LoadString(module, static_cast<UINT>(entry.nameId), buffer, kNameBufferSize);
    return buffer;
}

}  // namespace

AcRx::AppRetCode AcRxDbxApp::acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) {
    // The calls are virtual, so the overrides of AcRxArxApp and of the module's own class are the
    // ones that run.
    switch (msg) {
        case AcRx::kNullMsg: return On_kNullMsg(pkt);
        case AcRx::kInitAppMsg: return On_kInitAppMsg(pkt);
        case AcRx::kUnloadAppMsg: return On_kUnloadAppMsg(pkt);
        case AcRx::kLoadDwgMsg: return On_kLoadDwgMsg(pkt);
        case AcRx::kUnloadDwgMsg: return On_kUnloadDwgMsg(pkt);
        case AcRx::kInvkSubrMsg: return On_kInvkSubrMsg(pkt);
        case AcRx::kCfgMsg: return On_kCfgMsg(pkt);
        case AcRx::kEndMsg: return On_kEndMsg(pkt);
        case AcRx::kQuitMsg: return On_kQuitMsg(pkt);
        case AcRx::kSaveMsg: return On_kSaveMsg(pkt);
        case AcRx::kDependencyMsg: return On_kDependencyMsg(pkt);
        case AcRx::kNoDependencyMsg: return On_kNoDependencyMsg(pkt);
        case AcRx::kOleUnloadAppMsg: return On_kOleUnloadAppMsg(pkt);
        case AcRx::kPreQuitMsg: return On_kPreQuitMsg(pkt);
        case AcRx::kInitDialogMsg: return On_kInitDialogMsg(pkt);
        case AcRx::kEndDialogMsg: return On_kEndDialogMsg(pkt);
        default: return AcRx::kRetOK;
    }
}

// Order: the host flags, then the module's own RegisterServerComponents, then each class's
// initialize in section order. Every non-null class entry must have an initialize; uninitialize
// may be null.
AcRx::AppRetCode AcRxDbxApp::On_kInitAppMsg(void* pkt) {
    if (m_bUnlocked == 1) acrxDynamicLinker->unlockApplication(pkt);
    if (m_bMDIAware == 1) acrxDynamicLinker->registerAppMDIAware(pkt);
    RegisterServerComponents();
    bool anyClass = false;
    for (const ArxCustomClassEntry* entry : customClassTable()) {
        if (entry == nullptr) continue;
        entry->initialize();
        anyClass = true;
    }
    // The hierarchy is rebuilt once, and only when at least one class was initialized.
    if (anyClass) acrxBuildClassHierarchy();
    return AcRx::kRetOK;
}

AcRx::AppRetCode AcRxDbxApp::On_kUnloadAppMsg(void*) {
    // Classes are uninitialized in the same section order as they were initialized, not reversed.
    for (const ArxCustomClassEntry* entry : customClassTable()) {
        if (entry != nullptr && entry->uninitialize != nullptr) entry->uninitialize();
    }
    return AcRx::kRetOK;
}

// These handlers do nothing and accept the message; AcRxArxApp and modules override the ones they
// need.
AcRx::AppRetCode AcRxDbxApp::On_kLoadDwgMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kUnloadDwgMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kInvkSubrMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kCfgMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kEndMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kQuitMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kSaveMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kDependencyMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kNoDependencyMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kOleUnloadAppMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kPreQuitMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kInitDialogMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kEndDialogMsg(void*) { return AcRx::kRetOK; }
AcRx::AppRetCode AcRxDbxApp::On_kNullMsg(void*) { return AcRx::kRetOK; }

AcRx::AppRetCode AcRxArxApp::On_kInitAppMsg(void* pkt) {
    // The base runs first, so the custom classes exist before any command is added; its result is
    // what this returns.
    const AcRx::AppRetCode result = AcRxDbxApp::On_kInitAppMsg(pkt);
    for (const ArxCommandEntry* entry : commandTable()) {
        if (entry == nullptr) continue;
        char buffer[kNameBufferSize] = "";
        const char* localName = entry->localName;
        if (localName == nullptr) {
            // With no literal local name, the name is loaded by localNameId into this iteration's
            // buffer.
            LoadString(m_hdllInstance, static_cast<UINT>(entry->localNameId), buffer, kNameBufferSize);
            localName = buffer;
        }
        // A command flagged ACRX_CMD_NOTRESOURCE is added with no resource module; every other
        // command gets this module's instance.
        HINSTANCE resources = (entry->flags & ACRX_CMD_NOTRESOURCE) != 0 ? nullptr : m_hdllInstance;
        acedRegCmds->addCommand(entry->group, entry->globalName, localName, entry->flags, entry->function,
                                entry->uiContext, -1, resources, nullptr);
    }
    return result;
}

AcRx::AppRetCode AcRxArxApp::On_kUnloadAppMsg(void* pkt) {
    // The classes are uninitialized before the commands are removed by group and global name. The
    // base's result is ignored, and the answer is always kRetOK.
    AcRxDbxApp::On_kUnloadAppMsg(pkt);
    for (const ArxCommandEntry* entry : commandTable()) {
        if (entry != nullptr) acedRegCmds->removeCmd(entry->group, entry->globalName);
    }
    return AcRx::kRetOK;
}

AcRx::AppRetCode AcRxArxApp::On_kLoadDwgMsg(void*) {
    // Each drawing gets every LISP name defined with its ordinal code. Entries with
    // registerFunction 1 are also registered with acedRegFunc. The lambda returns true, so the
    // walk visits every entry.
    forEachLispEntry([this](const ArxLispEntry& entry, int code) {
        char buffer[kNameBufferSize];
        acedDefun(lispName(entry, m_hdllInstance, buffer), code);
        if (entry.registerFunction == 1) acedRegFunc(entry.function, code);
        return true;
    });
    return AcRx::kRetOK;
}

AcRx::AppRetCode AcRxArxApp::On_kUnloadDwgMsg(void*) {
    forEachLispEntry([this](const ArxLispEntry& entry, int code) {
        char buffer[kNameBufferSize];
        // Names are rebuilt the same way as on load, so each name is undefined with the code it
        // was defined with.
        acedUndef(lispName(entry, m_hdllInstance, buffer), code);
        return true;
    });
    return AcRx::kRetOK;
}

AcRx::AppRetCode AcRxArxApp::On_kInvkSubrMsg(void*) {
    // The host reports which function was called by its code. The walk calls the entry with that
    // ordinal and stops. An unknown code calls nothing and still answers kRetOK, and the
    // function's int result is discarded.
    const int code = acedGetFunCode();
    forEachLispEntry([code](const ArxLispEntry& entry, int entryCode) {
        if (entryCode != code) return true;
        entry.function();
        return false;
    });
    return AcRx::kRetOK;
}
