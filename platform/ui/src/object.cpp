/*
 * Gives CObject and CCmdTarget their runtime class records and their message lookup. Each
 * CRuntimeClass points at its base through m_pBaseClass, so IsKindOf walks that chain from the
 * object's own class up to CObject. FindEntry walks a target's message map and then each map that
 * the map's base function returns, and OnCmdMsg uses it to send a WM_COMMAND to the first handler
 * that matches. CCmdTarget's own map holds only its terminator.
 */
#include "cadui/object.h"

#include "cadui/wnd.h"

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                             nullptr};
const CRuntimeClass CCmdTarget::classCCmdTarget = {"CCmdTarget", static_cast<int>(sizeof(CCmdTarget)), 0xFFFF,
                                                   nullptr, &CObject::classCObject};

// A class counts as derived from itself. For CCmdTarget asked about CObject, the first step fails,
// the second reaches CObject and returns TRUE, and the walk stops at CObject's null base.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass) {
        if (cls == base) return TRUE;
    }
    return FALSE;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

const CRuntimeClass* CCmdTarget::GetRuntimeClass() const { return &classCCmdTarget; }

const cadui::MessageMap* CCmdTarget::GetThisMessageMap() {
    // An entry list ends at the first entry whose handler is null, so this one-entry array is an
    // empty map, and the null base ends the chain.
    static constexpr cadui::MessageEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static constexpr cadui::MessageMap map = {nullptr, entries};
    return &map;
}

const cadui::MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const cadui::MessageEntry* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
    for (const cadui::MessageMap* map = GetMessageMap(); map != nullptr;
         map = map->base ? map->base() : nullptr) {
        for (const cadui::MessageEntry* entry = map->entries; entry->handler != nullptr; ++entry) {
            if (entry->message != message) continue;
            // Other messages match on the message alone, and the first entry wins. A command must
            // match the code exactly and fall in id..lastId, so an entry for ids 100 to 105 takes
            // 103.
            if (message != WM_COMMAND) return entry;
            // Control ids travel as 16 bits.
            if (entry->code == code && (entry->id & 0xFFFF) <= id && id <= (entry->lastId & 0xFFFF))
                return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code) {
    // Masking both values to 16 bits makes a code of -1 arrive as 0xFFFF.
    const cadui::MessageEntry* entry = FindEntry(WM_COMMAND, static_cast<UINT>(code) & 0xFFFF, id & 0xFFFF);
    if (entry == nullptr) return FALSE;
    // The handler sees a wParam packed as a real WM_COMMAND would be, with the id low and the code
    // high, and an lParam of 0 because no control handle is known here.
    entry->handler(this, cadui::Message{WM_COMMAND, MAKEWPARAM(id, static_cast<UINT>(code)), 0});
    return TRUE;
}

namespace cadui::thunk {
CWnd* windowFromHandle(LPARAM handle) { return CWnd::FromHandle(reinterpret_cast<HWND>(handle)); }
}  // namespace cadui::thunk
