// Menus: a window's system menu (the menu of its caption's icon and of Alt+Space) and the menus a program
// makes. A menu is a list of items; choosing an item of the system menu sends WM_SYSCOMMAND with its id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cadui/cstring.h"
#include "cadui/object.h"
#include "cadui/types.h"

// Item flags
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;

namespace cadui {
struct MenuItem {
    UINT flags = MF_STRING;  // MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED
    UINT_PTR id = 0;
    std::string text;  // with '&' before the mnemonic, and a tab before the key that also chooses it

    bool separator() const { return (flags & MF_SEPARATOR) != 0; }
    bool enabled() const { return !separator() && (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
};
}  // namespace cadui

class CMenu;

struct HMENU__ {
    std::vector<cadui::MenuItem> items;
    CMenu* attached = nullptr;
    std::unique_ptr<CMenu> wrapper;  // made by FromHandle when nothing is attached
};

class CMenu : public CObject {
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }  // NOLINT: as the framework's own
    static CMenu* FromHandle(HMENU menu);

    // A menu of the object's own, freed with it or by DestroyMenu.
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;  // -1 (as UINT) for a separator or no item
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // Returns the item's earlier state (MF_ENABLED, MF_GRAYED, MF_DISABLED), or -1 (as UINT) without it.
    UINT EnableMenuItem(UINT item, UINT enable);
    UINT CheckMenuItem(UINT item, UINT check);

private:
    std::unique_ptr<HMENU__> m_own;
};

namespace cadui {
// The item a flag word names: by command id, or by position with MF_BYPOSITION; null when there is none.
MenuItem* findMenuItem(HMENU menu, UINT item, UINT flags);
// A window's system menu, made with its standard items on first use; null for a window without one
// (no WS_SYSMENU). revert: back to the standard items.
HMENU systemMenu(HWND window, bool revert = false);
}  // namespace cadui
