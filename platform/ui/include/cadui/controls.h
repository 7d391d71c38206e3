// The controls of a dialog and the bitmap object. A control class holds no state of its own: everything is
// in the window its object is attached to, so an object made by GetDlgItem and one bound by DDX_Control
// see the same control.
#pragma once

#include "cadui/wnd.h"

// A picture loaded from a module's resources.
class CGdiObject : public CObject {
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    BOOL DeleteObject();

protected:
    HBITMAP m_bitmap = nullptr;
};

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    LPVOID bmBits = nullptr;
};

class CBitmap : public CGdiObject {
public:
    // From the current resource module; FALSE when it has no such bitmap. A bitmap already loaded is
    // released first.
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(LPCTSTR name);
    int GetBitmap(BITMAP* info) const;
    HBITMAP GetSafeHandle() const { return m_bitmap; }
    operator HBITMAP() const { return m_bitmap; }  // NOLINT: as the framework's own
    static CBitmap* FromHandle(HBITMAP bitmap);
};

// Pictures by resource id from a module (the current resource module when the module is null). Icons are
// shared and live as long as the process; a bitmap belongs to the caller until DeleteObject.
HICON LoadIcon(HINSTANCE module, LPCTSTR name);
HBITMAP LoadBitmap(HINSTANCE module, LPCTSTR name);
BOOL DeleteObject(HBITMAP bitmap);

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

public:
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

public:
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const;
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

public:
    // Selection is kept only as far as ReplaceSel needs it: the whole text, or the caret at the end.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void LimitText(int maxChars = 0);
};

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

public:
    int AddString(LPCTSTR text);  // in order, or sorted in a sorted combo
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetLBText(int index, LPTSTR buffer) const;
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
};

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)

public:
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int select);
    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
};

namespace cadui {
// List operations shared by combo and list boxes. Sorted lists compare without regard to ASCII case.
int addItem(HWND list, std::string_view text, bool sorted);
int insertItem(HWND list, int index, std::string_view text);
int deleteItem(HWND list, int index);
}  // namespace cadui
