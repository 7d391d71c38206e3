// The parameter dialogs of the pyramid and rectangular-duct commands, one class per command YRHEAnn.
//
// Each class is declared with its own members in its own order: the order is the data exchange's, and so
// observable (reading stops at the first field that does not hold a number). What the dialogs do alike —
// the exchange from the class's table, one change handler per input edit running the class's checks, OK —
// is declared by HEA_DIALOG and written once in HeaDialogs.cpp.
#pragma once

#include <cstddef>

#include "cadui/acui.h"
#include "framework/DialogMacros.h"
#include "resource.h"

// Runs the check of input edit 202 + field of a dialog of the family.
template <class Dialog>
void HeaCheck(Dialog& dialog, std::size_t field);

// Each class using HEA_DIALOG gets a member template OnEditChange<Field> that passes the dialog
// and Field to HeaCheck. One template therefore yields a separate no-argument handler per input
// edit: OnEditChange<0> checks edit 202 and OnEditChange<3> checks edit 205. After a check, the
// dialog tests expect one of two states. If the check passes, the three warning lines are blank
// and OK is enabled. If it fails, the lines hold a heading, the problem and the advice, and OK is
// disabled.
#define HEA_DIALOG()                   \
    PARAMETER_DIALOG_EXCHANGE_AND_OK() \
    template <std::size_t Field>       \
    afx_msg void OnEditChange() {      \
        HeaCheck(*this, Field);        \
    }                                  \
    DECLARE_MESSAGE_MAP()

// The dialogs on the host's dialog library also carry their run-time class and keep the keyboard focus.
#define HEA_HOST_DIALOG(Class) \
    HOST_DIALOG(Class)         \
    HEA_DIALOG()

// Edits 202 to 207 carry A to F, which is also the order the values are read back. A, B and F must
// be above 0; C, D and E must be at least 0. A bad value left in another edit shows the generic
// lines rather than its own message: with A at 0, changing C to 5 fails generically, and setting A
// to 40 clears it. A change of A invalidates nothing, while each change of B, passing or failing,
// invalidates the window once.
class CHea01 : public CDialog {
public:
    explicit CHea01(CWnd* pParent = nullptr);
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CButton m_btnOK;
    CEdit m_editF, m_editE, m_editD, m_editC, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_E = 0, m_F = 0;
    HEA_DIALOG()
};

// A to D sit in edits 202 to 205 and H in 206. A, B and H must be above 0; C and D must be at
// least 0.
class CHea02 : public CDialog {
public:
    explicit CHea02(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CEdit m_editH, m_editD, m_editC, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_H = 0;
    HEA_DIALOG()
};

// Edits 202, 203 and 204 hold H, R and N. H and R must be above 0, and N lies from 3 to 100, so 2
// and 101 fail while 3 and 10 pass.
class CHea03 : public CDialog {
public:
    explicit CHea03(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CEdit m_editN, m_editR, m_editH;
    CString m_fileName;
    double m_H = 0, m_R = 0;
    // N is the one value of the family read as an integer; every other value is a double.
    int m_N = 0;
    HEA_DIALOG()
};

// Edits 202 to 205 hold A, B, C and H. A, C and H must be above 0 and B at least 0, so B may be 0
// but not −5.
class CHea05 : public CDialog {
public:
    explicit CHea05(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CEdit m_editH, m_editC, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_C = 0, m_H = 0;
    HEA_DIALOG()
};

// Edits 202 to 206 hold A, B, C, D and H. A, B and H must be above 0; C and D must be at least 0.
class CHea06 : public CDialog {
public:
    explicit CHea06(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CEdit m_editH, m_editD, m_editC, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_H = 0;
    HEA_DIALOG()
};

// A, B and H sit in edits 202 to 204 and each must be above 0. A change of H while B is still 0
// shows the generic lines.
class CHea07 : public CDialog {
public:
    explicit CHea07(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CEdit m_editH, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_H = 0;
    HEA_DIALOG()
};

// H is edit 204 and must be above 0, as must B, which accepts values as large as 200.
class CHea08 : public CDialog {
public:
    explicit CHea08(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CEdit m_editH, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_H = 0;
    HEA_DIALOG()
};

// All five values, A to D in edits 202 to 205 and H in 206, must be above 0.
class CHea09 : public CDialog {
public:
    explicit CHea09(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CEdit m_editH, m_editD, m_editC, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_H = 0;
    HEA_DIALOG()
};

// H stands on the seventh row but is the fourth value.
class CHea10 : public CDialog {
public:
    explicit CHea10(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    // Edit ids run A to F from 202 to 207, with H at 208. A to D and H must be above 0; E and F
    // must be at least 0.
    CEdit m_editH, m_editF, m_editE, m_editD, m_editC, m_editB, m_editA;
    CString m_fileName;
    // Because H is read fourth, a non-number in edit 208 hides D, E and F from every check until H
    // holds a number again.
    double m_A = 0, m_B = 0, m_C = 0, m_H = 0, m_D = 0, m_E = 0, m_F = 0;
    HEA_DIALOG()
};

// Edits 202 to 205 hold A, B, H and H1. H1 must lie above 0 and below H, and A and B must be above
// 0. The equal case is blamed on whichever edit changed: with H at 70, setting H1 to 70 reports
// H1, and setting H to 70 with H1 at 70 reports H.
class CHea11 : public CDialog {
public:
    explicit CHea11(CWnd* pParent = nullptr);
    CStatic m_warnAdvice;
    CButton m_btnOK;
    CStatic m_warnProblem, m_warnTitle;
    CEdit m_editH1, m_editH, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_H = 0, m_H1 = 0;
    HEA_DIALOG()
};

// H1 must be above 0. A change of A while H1 is −1 shows the generic lines, and H1 = 20 clears
// them.
class CHea12 : public CDialog {
public:
    explicit CHea12(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CEdit m_editH1, m_editH, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_H = 0, m_H1 = 0;
    HEA_DIALOG()
};

// The warning lines are statics 218 to 220.
class CHea13 : public CDialog {
public:
    explicit CHea13(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    // Edits 202 to 207 hold A, B, C, D, H and H1. A to D must be above 0 and H1 must stay below H.
    CEdit m_editH1, m_editH, m_editD, m_editC, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_H = 0, m_H1 = 0;
    HEA_DIALOG()
};

// Two spare warning statics, 220 and 221; the value of edit 203 comes first.
class CHea14 : public CDialog {
public:
    explicit CHea14(CWnd* pParent = nullptr);
    // Edits 202 to 205 hold A, B, H and H1, and H − H1 must lie from 0 to B. From the defaults, 70
    // − 50 = 20 ≤ 40 passes. H1 = 20 gives 50 > 40 and fails, and H1 = 80 gives −10 and fails. H1
    // on its own must be at least 0, and A must be above 0.
    CEdit m_editA;
    CStatic m_warnSpare221, m_warnSpare220;
    CEdit m_editB;
    CStatic m_warnProblem, m_warnAdvice, m_warnTitle;
    CEdit m_editH1, m_editH;
    CButton m_btnOK;
    CString m_fileName;
    double m_B = 0, m_A = 0, m_H = 0, m_H1 = 0;
    HEA_DIALOG()
};

// One spare warning static, 220.
class CHea15 : public CDialog {
public:
    explicit CHea15(CWnd* pParent = nullptr);
    CButton m_btnOK;
    // Edits 202, 203 and 204 hold A, B and H, and both A and H must reach 1.1 × B. With B at 30
    // the bound is 33, so A = 32 or H = 32 fails; lowering B to 29 makes the bound 31.9 and lets H
    // = 32 pass. B must be above 0.
    CEdit m_editH, m_editB, m_editA;
    CStatic m_warnSpare220;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_H = 0;
    HEA_DIALOG()
};

class CHea16 : public CDialog {
public:
    explicit CHea16(CWnd* pParent = nullptr);
    CStatic m_warnProblem;
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnTitle;
    // Edits 202 to 206 hold A to D and H, and C may be negative: −60 passes from the defaults.
    // With A at 0, changes of C and D fail with the generic problem line and an advice line of
    // their own.
    CEdit m_editH, m_editD, m_editC, m_editB, m_editA;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_H = 0;
    HEA_DIALOG()
};

// Two spare warning statics, 221 and 220.
class CHea17 : public CDialog {
public:
    explicit CHea17(CWnd* pParent = nullptr);
    // Edit ids run A 202, B 203, C 204, D 205, H 206, unlike this declaration order. A and H must
    // each reach 1.1 × B, and C and D must be at least 0. While the ratio is unmet, a change of C
    // or D re-shows the A or H ratio message instead of the generic lines.
    CEdit m_editD, m_editH, m_editC, m_editB, m_editA;
    CButton m_btnOK;
    CStatic m_warnSpare221, m_warnSpare220;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CString m_fileName;
    double m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_H = 0;
    HEA_DIALOG()
};

// Presets its own defaults; values and their edits interleave.
class CHea18 : public CAdUiBaseDialog {
public:
    // Edits 203 to 205 hold B, C and D, each checked to be above 0. Edits 206 to 208 pass at 0 and
    // at −5 while the rest holds, but show the generic lines while B is 0.
    explicit CHea18(CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);
    CString m_fileName;
    double m_A = 0;
    CEdit m_editA, m_editB;
    double m_B = 0;
    CEdit m_editC;
    double m_C = 0;
    CEdit m_editD;
    double m_D = 0;
    CEdit m_editH;
    double m_H = 0;
    CEdit m_editFx;
    double m_Fx = 0;
    CEdit m_editFy;
    double m_Fy = 0;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    CButton m_btnOK;
    HEA_HOST_DIALOG(CHea18)
};

// The cut angle β is in degrees.
class CHea19 : public CAcUiDialog {
public:
    // Edits 202 to 205 hold A, B, β and H. β must be at least 0, B above 0, and H must not be too
    // small. With H at 80, β = 15.5 is accepted, while H = 10 fails.
    explicit CHea19(CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);
    CStatic m_warnAdvice;
    CButton m_btnOK;
    CStatic m_warnProblem, m_warnTitle;
    CString m_fileName;
    CAcUiEdit m_editA;
    double m_A = 0;
    CAcUiEdit m_editB;
    double m_B = 0;
    CAcUiEdit m_editBeta;
    double m_beta = 0;
    CAcUiEdit m_editH;
    double m_H = 0;
    HEA_HOST_DIALOG(CHea19)
};

// Same edits as CHea19, but here a small H and a large β share one message. A change of H while A
// is 0 shows A's own message, not the generic lines.
class CHea20 : public CAcUiDialog {
public:
    explicit CHea20(CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CString m_fileName;
    CAcUiEdit m_editA;
    double m_A = 0;
    CAcUiEdit m_editB;
    double m_B = 0;
    CAcUiEdit m_editBeta;
    double m_beta = 0;
    CAcUiEdit m_editH;
    double m_H = 0;
    HEA_HOST_DIALOG(CHea20)
};

// Edits 202 to 208 hold A to E, H1 and H. D may equal E but not exceed it, and H1, H and A must be
// above 0. With C lowered to 50, restoring A or B fails C's check while restoring H passes.
class CHea21 : public CAcUiDialog {
public:
    explicit CHea21(CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CString m_fileName;
    CAcUiEdit m_editA;
    double m_A = 0;
    CAcUiEdit m_editB;
    double m_B = 0;
    CAcUiEdit m_editC;
    double m_C = 0;
    CAcUiEdit m_editD;
    double m_D = 0;
    CAcUiEdit m_editE;
    double m_E = 0;
    CAcUiEdit m_editH1;
    double m_H1 = 0;
    CAcUiEdit m_editH;
    double m_H = 0;
    HEA_HOST_DIALOG(CHea21)
};

// Edits 202 to 205 hold A, B, C and H. C must exceed half of B: with B at 250, C = 125 fails and
// 125.01 passes. A, B and H must be above 0.
class CHea22 : public CAcUiDialog {
public:
    explicit CHea22(CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);
    CStatic m_warnAdvice;
    CButton m_btnOK;
    CStatic m_warnProblem, m_warnTitle;
    CString m_fileName;
    CAcUiEdit m_editA;
    double m_A = 0;
    CAcUiEdit m_editB;
    double m_B = 0;
    CAcUiEdit m_editC;
    double m_C = 0;
    CAcUiEdit m_editH;
    double m_H = 0;
    HEA_HOST_DIALOG(CHea22)
};

// The dialog tests drive it with the same steps and expect the same results as CHea22.
class CHea23 : public CAcUiDialog {
public:
    explicit CHea23(CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CString m_fileName;
    CAcUiEdit m_editA;
    double m_A = 0;
    CAcUiEdit m_editB;
    double m_B = 0;
    CAcUiEdit m_editC;
    double m_C = 0;
    CAcUiEdit m_editH;
    double m_H = 0;
    HEA_HOST_DIALOG(CHea23)
};

// The dialog tests drive it with the same steps and expect the same results as CHea22 and CHea23.
class CHea24 : public CAcUiDialog {
public:
    explicit CHea24(CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CString m_fileName;
    CAcUiEdit m_editA;
    double m_A = 0;
    CAcUiEdit m_editB;
    double m_B = 0;
    CAcUiEdit m_editC;
    double m_C = 0;
    CAcUiEdit m_editH;
    double m_H = 0;
    HEA_HOST_DIALOG(CHea24)
};

// A plain dialog with the host library's edits; each value comes before its edit.
class CHea25 : public CDialog {
public:
    // Edits 202 to 210 hold A to G, H1 and H2. Changes of F and G run no check. H1 and H2 each
    // fail at 0, and an H2 failure is reported under the label H.
    explicit CHea25(CWnd* pParent = nullptr);
    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CString m_fileName;
    double m_A = 0;
    CAcUiEdit m_editA;
    double m_B = 0;
    CAcUiEdit m_editB;
    double m_C = 0;
    CAcUiEdit m_editC;
    double m_D = 0;
    CAcUiEdit m_editD;
    double m_E = 0;
    CAcUiEdit m_editE;
    double m_F = 0;
    CAcUiEdit m_editF;
    double m_G = 0;
    CAcUiEdit m_editG;
    double m_H1 = 0;
    CAcUiEdit m_editH1;
    double m_H2 = 0;
    CAcUiEdit m_editH2;
    HEA_DIALOG()
};
