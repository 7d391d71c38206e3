/*
 * Keeps each menu as an HMENU__ holding a vector of MenuItem, edited through CMenu and looked up
 * by position or command id through itemAt. A CMenu either owns a menu it created or just attaches
 * to one, and the menu's attached pointer leads back to that object. When no object is attached,
 * FromHandle makes a wrapper that the menu owns. A window's system menu is created on first use
 * and refilled with the standard Close item on revert or when empty.
 */
#include "cadui/menu.h"

#include <algorithm>

#include "cadui/wnd.h"

namespace cadui {

namespace {

std::vector<MenuItem>::iterator itemAt(HMENU menu, UINT item, UINT flags) {
    std::vector<MenuItem>& items = menu->items;
    // By position the item is an index, or end() when out of range. By command it is the first
    // non-separator with that id, so separators are never found by id.
    if (flags & MF_BYPOSITION) return item < items.size() ? items.begin() + item : items.end();
    return std::find_if(items.begin(), items.end(),
                        [item](const MenuItem& i) { return !i.separator() && i.id == item; });
}

MenuItem makeItem(UINT flags, UINT_PTR id, LPCTSTR text) {
    MenuItem item;
    // Only the separator, grayed, disabled and checked bits are kept.
    item.flags = flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED);
    // Separators carry no id and no text; a null text becomes empty.
    item.id = (flags & MF_SEPARATOR) ? 0 : id;
    item.text = (flags & MF_SEPARATOR) || text == nullptr ? "" : text;
    return item;
}

// The standard system menu of a dialog: Close, which Alt+F4 also chooses.
std::vector<MenuItem> standardItems() {
    return {MenuItem{MF_STRING, SC_CLOSE, "关闭(&C)\tAlt+F4"}};
}

}  // namespace

MenuItem* findMenuItem(HMENU menu, UINT item, UINT flags) {
    if (menu == nullptr) return nullptr;
    const auto found = itemAt(menu, item, flags);
    return found != menu->items.end() ? &*found : nullptr;
}

HMENU systemMenu(HWND window, bool revert) {
    // Windows without WS_SYSMENU have no system menu.
    if (!isWindow(window) || (window->style & WS_SYSMENU) == 0) return nullptr;
    if (!window->systemMenu) window->systemMenu = std::make_unique<HMENU__>();
    HMENU menu = window->systemMenu.get();
    // Reverting, or finding every item removed, restores the standard items.
    if (revert || menu->items.empty()) menu->items = standardItems();
    return menu;
}

}  // namespace cadui

CMenu::~CMenu() {
    // The back pointer is cleared only if it still names this object, since another CMenu may have
    // attached since.
    if (m_hMenu != nullptr && m_hMenu->attached == this) m_hMenu->attached = nullptr;
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (menu == nullptr) return nullptr;
    // An attached CMenu takes precedence; otherwise a wrapper owned by the menu is made once and
    // reused.
    if (menu->attached != nullptr) return menu->attached;
    if (!menu->wrapper) {
        menu->wrapper = std::make_unique<CMenu>();
        menu->wrapper->m_hMenu = menu;
    }
    return menu->wrapper.get();
}

BOOL CMenu::CreatePopupMenu() {
    // Fails when a menu is already attached; the new menu is owned through m_own.
    if (m_hMenu != nullptr) return FALSE;
    m_own = std::make_unique<HMENU__>();
    return Attach(m_own.get());
}

BOOL CMenu::DestroyMenu() {
    if (m_hMenu == nullptr) return FALSE;
    Detach();
    // Only an owned menu is freed; a menu attached from elsewhere is only detached.
    m_own.reset();
    return TRUE;
}

BOOL CMenu::Attach(HMENU menu) {
    if (menu == nullptr) return FALSE;
    m_hMenu = menu;
    menu->attached = this;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    if (menu != nullptr && menu->attached == this) menu->attached = nullptr;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCTSTR text) {
    if (m_hMenu == nullptr) return FALSE;
    m_hMenu->items.push_back(cadui::makeItem(flags, id, text));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, LPCTSTR text) {
    if (m_hMenu == nullptr) return FALSE;
    auto& items = m_hMenu->items;
    // Before the item named, or at the end when it names none.
    const auto at = cadui::itemAt(m_hMenu, position, flags);
    // A position or command that names no item inserts at the end.
    items.insert(at, cadui::makeItem(flags & ~MF_BYPOSITION, id, text));
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    if (m_hMenu == nullptr) return FALSE;
    const auto at = cadui::itemAt(m_hMenu, position, flags);
    if (at == m_hMenu->items.end()) return FALSE;
    m_hMenu->items.erase(at);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    return RemoveMenu(position, flags);
}

UINT CMenu::GetMenuItemCount() const {
    // Gives -1 as UINT when no menu is attached.
    return m_hMenu != nullptr ? static_cast<UINT>(m_hMenu->items.size()) : static_cast<UINT>(-1);
}

UINT CMenu::GetMenuItemID(int position) const {
    const cadui::MenuItem* item =
        position >= 0 ? cadui::findMenuItem(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    // Separators and out-of-range positions give -1 as UINT.
    return item != nullptr && !item->separator() ? static_cast<UINT>(item->id) : static_cast<UINT>(-1);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    const cadui::MenuItem* found = cadui::findMenuItem(m_hMenu, item, flags);
    // An item that is not found yields empty text and a return of 0.
    text = found != nullptr ? CString(found->text) : CString();
    return text.GetLength();
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    // The lookup mode comes from the MF_BYPOSITION bit of the enable flags. Only the grayed and
    // disabled bits change; their previous value is returned, or -1 when the item is not found.
    cadui::MenuItem* found = cadui::findMenuItem(m_hMenu, item, enable & MF_BYPOSITION);
    if (found == nullptr) return static_cast<UINT>(-1);
    const UINT previous = found->flags & (MF_GRAYED | MF_DISABLED);
    found->flags = (found->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    cadui::MenuItem* found = cadui::findMenuItem(m_hMenu, item, check & MF_BYPOSITION);
    if (found == nullptr) return static_cast<UINT>(-1);
    const UINT previous = found->flags & MF_CHECKED;
    // Only the checked bit changes; the previous checked bit is returned.
    found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const {
    HMENU menu = cadui::systemMenu(m_hWnd, revert != FALSE);
    // Reverting restores the standard items and returns null. Otherwise this returns the menu's
    // CMenu, or null when the window has no system menu.
    return revert ? nullptr : CMenu::FromHandle(menu);
}
