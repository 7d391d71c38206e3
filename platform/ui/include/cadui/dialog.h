// Dialogs and data exchange.
//
// A dialog is built from its template, found in the module whose resources are current (or in the resource
// instance a host-library dialog was given). DoModal runs it until EndDialog; Create shows it modelessly
// until DestroyWindow. DoDataExchange moves values between members and controls; a field that does not hold a
// number shows the framework's message and stops the exchange there, so later members keep their values.
// No change notification reaches a handler while an exchange runs, in either direction.
#pragma once

#include "cadui/controls.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog until it ends; returns EndDialog's result, or -1 at once when there is no template.
    virtual INT_PTR DoModal();
    // Creates the dialog modelessly (shown when its template says WS_VISIBLE); FALSE without a template.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    void MapDialogRect(LPRECT rect) const;
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void GotoDlgCtrl(CWnd* control);
    // Fills the dialog's lists from its template's initial data (DLGINIT).
    BOOL ExecuteDlgInit(UINT templateId);

    // Commands the dialog does not take go on to the application object, when the program has one.
    BOOL OnCmdMsg(UINT id, int code) override;

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    // IDOK and IDCANCEL: OK reads the fields back and ends the dialog only when that succeeds.
    virtual void OnOK();
    virtual void OnCancel();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate = 0;
    // Where the template is looked up: null means the current resource module.
    HINSTANCE m_hTemplateResources = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    HWND createFromTemplate(UINT templateId, CWnd* parent);
};

// The state of one data exchange.
class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

    // The control an exchange is about to use; a missing control is a fault of the dialog's code.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Ends the exchange as refused (the message has been shown); the focus goes to the last control.
    [[noreturn]] void Fail();
};

void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);     // "请输入一个整数。" when it does not read
void DDX_Text(CDataExchange* pDX, int id, double& value);  // "请输入一个数字。" when it does not read
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
void DDX_Radio(CDataExchange* pDX, int id, int& value);  // id: the first radio button of the group
void DDX_Check(CDataExchange* pDX, int id, int& value);

// Message boxes over the active window; the result is the button chosen (IDOK, IDCANCEL, IDYES, IDNO).
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

namespace cadui {
// The framework's own texts.
inline constexpr const char* kNotANumber = "请输入一个数字。";
inline constexpr const char* kNotAnInteger = "请输入一个整数。";
}  // namespace cadui
