// The parameter dialogs of the cone and transition commands, one class per command YRHEBnn.
//
// Each class is declared with its own members in its own order: the order is the data exchange's, and so
// observable (reading stops at the first field that does not hold a number). What the dialogs do alike —
// the exchange from the class's table, one change handler per dimension's edit and one for the division
// list, each running the class's checks, OK disabled at every activation change, OK — is declared by
// HEB_DIALOG and written once in HebDialogs.cpp.
#pragma once

#include <cstddef>

#include "framework/DialogMacros.h"
#include "resource.h"

#define HEB_DIALOG(Class)                                             \
    HOST_PARAMETER_DIALOG(Class)                                      \
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized); \
    template <std::size_t Field>                                      \
    afx_msg void OnEditChange() {                                     \
        paramdlg::RunCheck(*this, Field);                             \
    }                                                                 \
    afx_msg void OnComboSelChange();

// Right-angled cone pipe: bottom radius R, top radius R1 at the height H.
class CHeb01 : public CAcUiDialog {
public:
    int m_divisionIndex = 0;  // 0: the blank entry
    double m_R = 0, m_R1 = 0, m_H = 0;
    CString m_fileName;
    CButton m_btnOK;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HEB_DIALOG(CHeb01)
};

// Oblique cone pipe: the top's centre offset by X and Y, which may take any value.
class CHeb02 : public CAcUiDialog {
public:
    int m_divisionIndex = 0;
    double m_R = 0, m_R1 = 0, m_H = 0, m_X = 0, m_Y = 0;
    CString m_fileName;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    CButton m_btnOK;
    HEB_DIALOG(CHeb02)
};

// Reducing round-pipe right-angle connector: H stands on the third row but is read last.
class CHeb03 : public CAcUiDialog {
public:
    int m_divisionIndex = 0;
    double m_R = 0, m_R1 = 0, m_L = 0;
    CString m_fileName;
    CButton m_btnOK;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    double m_H = 0;
    HEB_DIALOG(CHeb03)
};

// Round top, rectangular bottom.
class CHeb05 : public CAcUiDialog {
public:
    int m_divisionIndex = 0;
    double m_R = 0, m_A = 0, m_B = 0, m_H = 0;
    CString m_fileName;
    CButton m_btnOK;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HEB_DIALOG(CHeb05)
};

// Round top, oblique rectangular bottom rising to H1 below the top's height H.
class CHeb06 : public CAcUiDialog {
public:
    int m_divisionIndex = 0;
    double m_R = 0, m_A = 0, m_H = 0, m_H1 = 0;
    CString m_fileName;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    CButton m_btnOK;
    HEB_DIALOG(CHeb06)
};

// Round top, rhombic bottom with the half-diagonals A and B.
class CHeb07 : public CAcUiDialog {
public:
    int m_divisionIndex = 0;
    double m_R = 0, m_A = 0, m_B = 0, m_H = 0;
    CString m_fileName;
    CButton m_btnOK;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HEB_DIALOG(CHeb07)
};

// Square top, round bottom; its list goes on to 160 divisions.
class CHeb08 : public CAcUiDialog {
public:
    int m_divisionIndex = 0;
    double m_R = 0, m_A = 0, m_H = 0;
    CString m_fileName;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    CButton m_btnOK;
    HEB_DIALOG(CHeb08)
};

// Oblique square mouth of side A between the heights H1 and H, round bottom; its list goes on to 160.
class CHeb09 : public CAcUiDialog {
public:
    int m_divisionIndex = 0;
    double m_R = 0, m_A = 0, m_H = 0, m_H1 = 0;
    CString m_fileName;
    CButton m_btnOK;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HEB_DIALOG(CHeb09)
};
