// The framework's test dialogs, built from testdialogs.rc: used by the framework's tests and by the test
// module that cadhost scripts drive.
#pragma once

#include <functional>
#include <vector>

// The ids first, as a module may include them.
#include "testdialogs_ids.h"

#include "cadui/acui.h"

// A parameter dialog: a text, two reals and an integer in exchange order name, A, N, B; a sorted combo,
// a list, a check box and a radio pair. Its change handler counts the change notifications and reads the
// fields back, as the suite's parameter dialogs do.
class CFieldsDialog : public CDialog {
public:
    explicit CFieldsDialog(CWnd* parent = nullptr, UINT templateId = IDD_FIELDS);

    CString m_name;
    double m_a = 0;
    int m_n = 0;
    double m_b = 0;
    int m_division = 0;
    int m_row = -1;
    int m_option = 0;
    int m_fileType = 0;
    CButton m_btnOK;
    CStatic m_status;

    int m_changes = 0;                // change notifications of the edits name, A, N and B
    std::vector<int> m_changedIds;    // which edit sent each
    int m_selectionChanges = 0;       // of the combo and the list
    std::vector<UINT> m_activations;  // WM_ACTIVATE states, in order
    int m_answer = 0;                 // what the question's message box answered
    int m_paints = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnEditChange(UINT id);
    afx_msg void OnSelectionChange();
    afx_msg void OnAsk();
    afx_msg void OnWriteBack();
    afx_msg void OnFill();
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// A dialog program's main dialog: an About command (IDM_ABOUT) on its system menu and the tool's icon as
// its own. It keeps the system commands it gets and counts the help commands (F1).
inline constexpr UINT IDM_ABOUT = 0x0010;

class CProgramDialog : public CFieldsDialog {
public:
    std::vector<UINT> sysCommands;
    int helps = 0;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnHelpKey();
    DECLARE_MESSAGE_MAP()
};

// A modeless tool on the host library's dialog: the module keeps the one live dialog in theToolDialog; its
// close button destroys the window, and the object deletes itself once the window is gone.
class CToolDialog : public CAcUiDialog {
    DECLARE_DYNAMIC(CToolDialog)

public:
    explicit CToolDialog(CWnd* parent = nullptr);
    ~CToolDialog() override;

    double m_x = 2;
    double m_result = 0;
    CAcUiPickButton m_pickButton;

    static int s_live;              // objects alive, to see that destroyed dialogs are freed
    static bool s_freedWhileKnown;  // an object was freed while theToolDialog still pointed at it
    // What the pick button does, when a module gives it something to do.
    static std::function<void(CToolDialog&)> s_onPick;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);
    afx_msg void OnCalculate();
    afx_msg void OnCloseButton();
    afx_msg void OnPick();
    afx_msg void OnDestroy();
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};

extern CToolDialog* theToolDialog;

// What the tool command does: shows the dialog when there is one, else creates it (from the current
// resource module) and remembers it.
void showToolDialog(CWnd* parent);
