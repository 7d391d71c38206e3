// CWnd: the C++ side of a window. It attaches to a node of the window model and handles the node's messages
// through its message map; without a handler a message gets the default processing.
#pragma once

#include "cadui/cstring.h"
#include "cadui/object.h"
#include "cadui/window.h"

class CDataExchange;
class CMenu;

namespace cadui {
struct WindowAccess;
}

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }  // NOLINT: as the framework's own
    static CWnd* FromHandle(HWND window);
    static CWnd* GetActiveWindow();
    static CWnd* GetFocus();

    BOOL Attach(HWND window);
    HWND Detach();
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int size) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    DWORD GetStyle() const;

    BOOL EnableWindow(BOOL enable = TRUE);  // returns whether the window was disabled before
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);  // returns whether the window was visible before
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const { return FALSE; }
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    CWnd* SetFocus();
    CWnd* SetActiveWindow();
    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;
    // The window's system menu, to add commands to; revert TRUE puts back the standard one and returns null.
    CMenu* GetSystemMenu(BOOL revert) const;
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;

    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    virtual BOOL DestroyWindow();
    // Moves data between the members and the controls (DoDataExchange); FALSE when a field was refused.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void DoDataExchange(CDataExchange* pDX);
    // The last thing that happens to a window; the object may delete itself here.
    virtual void PostNcDestroy();
    // The default processing of the message being handled.
    LRESULT Default();

    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg HCURSOR OnQueryDragIcon();

    DECLARE_MESSAGE_MAP()

private:
    friend struct cadui::WindowAccess;
};
