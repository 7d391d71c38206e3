/*
 * Windows-style picture, edit and list functions working on window records. Pictures are found by
 * number in a module's resources; bitmaps from LoadBitmap stay in a set until DeleteObject, which
 * also clears them from windows still showing them. Combo and list boxes share one set of item
 * helpers, which keep the selected index on the same item across inserts and deletes.
 */
#include "cadui/controls.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_set>

#include "cad/resource.h"
#include "cadui/module.h"

namespace {

// Bitmaps handed out by LoadBitmap, until DeleteObject.
std::unordered_set<HBITMAP>& loadedBitmaps() {
    // Allocated and never destroyed, so calls made while other statics are being destroyed still
    // find it.
    static auto* bitmaps = new std::unordered_set<HBITMAP>;
    return *bitmaps;
}

// A picture's resource number from its name (a number, or "#" and its digits); -1 for any other name.
int pictureNumber(LPCTSTR name) {
    // An integer resource name carries its number in the pointer's value.
    if (IS_INTRESOURCE(name)) return static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    // "#202" gives 202.
    if (name != nullptr && name[0] == '#') return std::atoi(name + 1);
    return -1;
}

const cadui::res::Picture* findPicture(HINSTANCE module, int type, LPCTSTR name) {
    // A null module means the current resource handle.
    if (module == nullptr) module = AfxGetResourceHandle();
    const int id = pictureNumber(name);
    if (id < 0) return nullptr;  // pictures are numbered
    const CadResource* resource = cadFindResource(module, type, id);
    return resource != nullptr ? static_cast<const cadui::res::Picture*>(resource->data) : nullptr;
}

// Every window that still shows the bitmap stops showing it.
void forgetBitmap(HBITMAP bitmap) {
    // Only top-level windows and their direct children are searched.
    std::vector<HWND> pending = cadui::topLevelWindows();
    for (HWND window : pending) {
        if (window->bitmap == bitmap) window->bitmap = nullptr;
        for (const auto& child : window->children) {
            if (child->bitmap == bitmap) child->bitmap = nullptr;
        }
    }
}

// Compares bytes as lowercase; when one text starts the other, the shorter comes first, e.g. "ab"
// before "ABC".
int compareIgnoringCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool isList(HWND window) {
    return cadui::isWindow(window) &&
           (window->kind == cadui::WindowKind::ComboBox || window->kind == cadui::WindowKind::ListBox);
}

// Returns the length without the terminator, or -1 for a bad index. With a null buffer only the
// length is given; a buffer must hold length + 1 bytes.
int copyItemText(HWND list, int index, LPTSTR buffer) {
    if (!isList(list) || index < 0 || index >= static_cast<int>(list->items.size())) return -1;
    const std::string& text = list->items[static_cast<std::size_t>(index)].text;
    if (buffer != nullptr) std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

// Searches round the list from the item after startAfter and wraps, e.g. with 4 items and
// startAfter 2 it checks 3, 0, 1, 2; startAfter -1 checks from 0. Texts match when they are equal
// ignoring case.
int findExact(HWND list, int startAfter, LPCTSTR text) {
    if (!isList(list) || text == nullptr) return -1;
    const int count = static_cast<int>(list->items.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (startAfter + step + count) % count;
        if (compareIgnoringCase(list->items[static_cast<std::size_t>(index)].text, text) == 0) return index;
    }
    return -1;
}

int setSelection(HWND list, int index) {
    if (!isList(list)) return -1;
    // An index outside the list, -1 included, clears the selection and returns -1.
    if (index < 0 || index >= static_cast<int>(list->items.size())) {
        list->selection = -1;
        return -1;
    }
    list->selection = index;
    return index;
}

}  // namespace

namespace cadui {

// A sorted add goes after every item equal to it ignoring case (upper_bound), so equal texts keep
// the order they were added. A selection at or after the new place moves down one to stay on the
// same item, e.g. selection 2 and an insert at 1 give 3.
int addItem(HWND list, std::string_view text, bool sorted) {
    if (!isList(list)) return -1;
    auto& items = list->items;
    std::size_t at = items.size();
    if (sorted) {
        at = static_cast<std::size_t>(std::upper_bound(items.begin(), items.end(), text,
                                                       [](std::string_view t, const ListItem& item) {
                                                           return compareIgnoringCase(t, item.text) < 0;
                                                       }) -
                                      items.begin());
    }
    items.insert(items.begin() + static_cast<long>(at), ListItem{std::string(text), 0});
    if (list->selection >= static_cast<int>(at)) ++list->selection;
    return static_cast<int>(at);
}

int insertItem(HWND list, int index, std::string_view text) {
    // Any negative index appends; an index past the end fails with -1.
    if (!isList(list) || index > static_cast<int>(list->items.size())) return -1;
    const std::size_t at = index < 0 ? list->items.size() : static_cast<std::size_t>(index);
    list->items.insert(list->items.begin() + static_cast<long>(at), ListItem{std::string(text), 0});
    if (list->selection >= static_cast<int>(at)) ++list->selection;
    return static_cast<int>(at);
}

// Deleting the selected item clears the selection, and a later selection moves up one. Returns the
// number of items left.
int deleteItem(HWND list, int index) {
    if (!isList(list) || index < 0 || index >= static_cast<int>(list->items.size())) return -1;
    list->items.erase(list->items.begin() + index);
    if (list->selection == index)
        list->selection = -1;
    else if (list->selection > index)
        --list->selection;
    return static_cast<int>(list->items.size());
}

}  // namespace cadui

// ---------------------------------------------------------------------------------------------------------
// Pictures

HICON LoadIcon(HINSTANCE module, LPCTSTR name) {
    const cadui::res::Picture* picture = findPicture(module, RT_ICON, name);
    if (picture == nullptr) return nullptr;
    // Shared, as the system's icons are: one handle per picture.
    static auto* icons = new std::map<const cadui::res::Picture*, HICON__>;
    HICON__& icon = (*icons)[picture];
    icon.picture = picture;
    return &icon;
}

HBITMAP LoadBitmap(HINSTANCE module, LPCTSTR name) {
    const cadui::res::Picture* picture = findPicture(module, RT_BITMAP, name);
    if (picture == nullptr) return nullptr;
    // The number is kept with the bitmap, so a picture static can later be shown as "#" and that
    // number.
    auto* bitmap = new HBITMAP__{picture, pictureNumber(name)};
    loadedBitmaps().insert(bitmap);
    return bitmap;
}

BOOL DeleteObject(HBITMAP bitmap) {
    // Only a bitmap from LoadBitmap that is not yet deleted is freed; any other handle, or a
    // second delete, returns FALSE and changes nothing.
    if (bitmap == nullptr || loadedBitmaps().erase(bitmap) == 0) return FALSE;
    forgetBitmap(bitmap);
    delete bitmap;
    return TRUE;
}

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::DeleteObject() {
    if (m_bitmap == nullptr) return FALSE;
    ::DeleteObject(m_bitmap);
    m_bitmap = nullptr;
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCE(id)); }

BOOL CBitmap::LoadBitmap(LPCTSTR name) {
    // A bitmap loaded earlier is released before the new one is loaded.
    DeleteObject();
    m_bitmap = ::LoadBitmap(nullptr, name);
    return m_bitmap != nullptr;
}

int CBitmap::GetBitmap(BITMAP* info) const {
    if (m_bitmap == nullptr || info == nullptr) return 0;
    const cadui::res::Picture& p = *m_bitmap->picture;
    *info = BITMAP{0, p.width, p.height, p.stride, 1, static_cast<WORD>(p.bitsPerPixel), nullptr};
    return static_cast<int>(sizeof(BITMAP));
}

// ---------------------------------------------------------------------------------------------------------
// Statics and buttons

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

// Puts the new bitmap in place and returns the previous one without freeing it; invalidate has the
// window drawn again.
HBITMAP swapBitmap(HWND window, HBITMAP bitmap) {
    if (!cadui::isWindow(window)) return nullptr;
    HBITMAP previous = window->bitmap;
    window->bitmap = bitmap;
    cadui::invalidate(window);
    return previous;
}

HICON swapIcon(HWND window, HICON icon) {
    if (!cadui::isWindow(window)) return nullptr;
    HICON previous = window->icon;
    window->icon = icon;
    cadui::invalidate(window);
    return previous;
}

}  // namespace

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) { return swapBitmap(m_hWnd, bitmap); }
HBITMAP CStatic::GetBitmap() const { return cadui::isWindow(m_hWnd) ? m_hWnd->bitmap : nullptr; }
HICON CStatic::SetIcon(HICON icon) { return swapIcon(m_hWnd, icon); }
HICON CStatic::GetIcon() const { return cadui::isWindow(m_hWnd) ? m_hWnd->icon : nullptr; }

int CButton::GetCheck() const { return cadui::isWindow(m_hWnd) ? static_cast<int>(m_hWnd->check) : 0; }
void CButton::SetCheck(int check) {
    if (cadui::isWindow(m_hWnd)) m_hWnd->check = static_cast<UINT>(check);
}
UINT CButton::GetButtonStyle() const { return cadui::buttonType(m_hWnd); }
HBITMAP CButton::SetBitmap(HBITMAP bitmap) { return swapBitmap(m_hWnd, bitmap); }
HBITMAP CButton::GetBitmap() const { return cadui::isWindow(m_hWnd) ? m_hWnd->bitmap : nullptr; }
HICON CButton::SetIcon(HICON icon) { return swapIcon(m_hWnd, icon); }
HICON CButton::GetIcon() const { return cadui::isWindow(m_hWnd) ? m_hWnd->icon : nullptr; }

// ---------------------------------------------------------------------------------------------------------
// Edits

void CEdit::SetSel(int start, int end, BOOL) {
    if (!cadui::isWindow(m_hWnd)) return;
    // Only records whether the whole text is selected: start 0 and end -1 or at least the length.
    // Any other range counts as no selection.
    m_hWnd->textSelected = start == 0 && (end < 0 || end >= static_cast<int>(m_hWnd->text.size()));
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    if (!cadui::isWindow(m_hWnd)) return;
    const std::string inserted = text ? text : "";
    // With the whole text selected the new text replaces it; otherwise it is added at the end.
    cadui::setWindowText(m_hWnd, m_hWnd->textSelected ? inserted : m_hWnd->text + inserted);
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    if (!cadui::isWindow(m_hWnd)) return FALSE;
    if (readOnly)
        m_hWnd->style |= ES_READONLY;
    else
        m_hWnd->style &= ~ES_READONLY;
    return TRUE;
}

void CEdit::LimitText(int) {}

// ---------------------------------------------------------------------------------------------------------
// Combo and list boxes: one set of list operations behind both classes.

namespace {

bool validIndex(HWND list, int index) {
    return isList(list) && index >= 0 && index < static_cast<int>(list->items.size());
}

void resetContent(HWND list) {
    if (!isList(list)) return;
    list->items.clear();
    list->selection = -1;
}

int itemCount(HWND list) { return isList(list) ? static_cast<int>(list->items.size()) : -1; }
int currentSelection(HWND list) { return isList(list) ? list->selection : -1; }

CString itemText(HWND list, int index) {
    return validIndex(list, index) ? CString(list->items[static_cast<std::size_t>(index)].text) : CString();
}

DWORD_PTR itemData(HWND list, int index) {
    return validIndex(list, index) ? list->items[static_cast<std::size_t>(index)].data : 0;
}

int setItemData(HWND list, int index, DWORD_PTR data) {
    if (!validIndex(list, index)) return -1;
    list->items[static_cast<std::size_t>(index)].data = data;
    return 0;
}

int addString(HWND list, LPCTSTR text, DWORD sortStyle) {
    // Sorts only when the list's style has the class's sort bit, CBS_SORT or LBS_SORT.
    return isList(list) ? cadui::addItem(list, text ? text : "", (list->style & sortStyle) != 0) : -1;
}

}  // namespace

int CComboBox::AddString(LPCTSTR text) { return addString(m_hWnd, text, CBS_SORT); }
int CComboBox::InsertString(int index, LPCTSTR text) {
    return cadui::insertItem(m_hWnd, index, text ? text : "");
}
int CComboBox::DeleteString(UINT index) { return cadui::deleteItem(m_hWnd, static_cast<int>(index)); }
void CComboBox::ResetContent() { resetContent(m_hWnd); }
int CComboBox::GetCount() const { return itemCount(m_hWnd); }
int CComboBox::GetCurSel() const { return currentSelection(m_hWnd); }
int CComboBox::SetCurSel(int index) { return setSelection(m_hWnd, index); }
int CComboBox::GetLBText(int index, LPTSTR buffer) const { return copyItemText(m_hWnd, index, buffer); }
void CComboBox::GetLBText(int index, CString& text) const { text = itemText(m_hWnd, index); }
int CComboBox::GetLBTextLen(int index) const { return copyItemText(m_hWnd, index, nullptr); }
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return findExact(m_hWnd, startAfter, text);
}
int CComboBox::SelectString(int startAfter, LPCTSTR text) {
    const int found = findExact(m_hWnd, startAfter, text);
    // When no item matches, the selection stays as it was.
    return found >= 0 ? setSelection(m_hWnd, found) : -1;
}
DWORD_PTR CComboBox::GetItemData(int index) const { return itemData(m_hWnd, index); }
int CComboBox::SetItemData(int index, DWORD_PTR data) { return setItemData(m_hWnd, index, data); }

int CListBox::AddString(LPCTSTR text) { return addString(m_hWnd, text, LBS_SORT); }
int CListBox::InsertString(int index, LPCTSTR text) {
    return cadui::insertItem(m_hWnd, index, text ? text : "");
}
int CListBox::DeleteString(UINT index) { return cadui::deleteItem(m_hWnd, static_cast<int>(index)); }
void CListBox::ResetContent() { resetContent(m_hWnd); }
int CListBox::GetCount() const { return itemCount(m_hWnd); }
int CListBox::GetCurSel() const { return currentSelection(m_hWnd); }
int CListBox::SetCurSel(int select) { return setSelection(m_hWnd, select); }
int CListBox::GetText(int index, LPTSTR buffer) const { return copyItemText(m_hWnd, index, buffer); }
void CListBox::GetText(int index, CString& text) const { text = itemText(m_hWnd, index); }
int CListBox::GetTextLen(int index) const { return copyItemText(m_hWnd, index, nullptr); }
int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return findExact(m_hWnd, startAfter, text);
}
DWORD_PTR CListBox::GetItemData(int index) const { return itemData(m_hWnd, index); }
int CListBox::SetItemData(int index, DWORD_PTR data) { return setItemData(m_hWnd, index, data); }
