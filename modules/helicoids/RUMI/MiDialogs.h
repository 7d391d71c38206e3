// The parameter dialogs of the helicoid-plate commands YRMI02, YRMI03, YRMI04 and YRMI06.
//
// Each class is declared with its own members in its own order: the order is the data exchange's, and so
// observable (reading stops at the first field that does not hold a number). The constructor gives every
// value its default and the name its key. What the dialogs do alike — the exchange from the class's table,
// the first-failure check of its tests, one change handler per input edit, OK — is declared by MI_DIALOG
// and written once in MiDialogs.cpp.
#pragma once

#include "cadui/afx.h"
#include "framework/DialogMacros.h"

// ValidateInputs reads the fields back and runs the tests in the dialog's order; the first that fails is
// shown, and a pass enables OK.
#define MI_DIALOG(Class)                     \
public:                                      \
    explicit Class(CWnd* pParent = nullptr); \
    ~Class() override;                       \
    VALIDATING_DIALOG()                      \
    PARAMETER_DIALOG_EXCHANGE_AND_OK()       \
    DECLARE_MESSAGE_MAP()

// Square helical duct.
class CDlgMi02 : public CDialog {
public:
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CString m_fileName = "MI02";
    double m_d = 400;  // inner diameter of the helicoid
    double m_a = 100;  // height between the upper and the lower helicoid face
    double m_P = 300;  // lead
    double m_b = 100;  // width of the blade
    MI_DIALOG(CDlgMi02)
};

// Oblique helicoid plate.
class CDlgMi03 : public CDialog {
public:
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    double m_H = 120;  // axial height at both ends of the turn
    double m_D = 400;  // outer diameter
    double m_P = 480;  // lead
    double m_d = 200;  // inner diameter
    CString m_fileName = "MI03";
    MI_DIALOG(CDlgMi03)
};

// Helical plate on a single cone.
class CDlgMi04 : public CDialog {
public:
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CString m_fileName = "MI04";
    double m_D2 = 840;  // bottom diameter of the cone
    int m_N = 12;       // divisions
    double m_P = 600;   // lead
    double m_D1 = 360;  // top diameter of the cone
    double m_d = 200;   // diameter of the central shaft
    MI_DIALOG(CDlgMi04)
};

// Helical plate on a cylinder around a square shaft.
class CDlgMi06 : public CDialog {
public:
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    double m_A = 80;   // side of the square shaft
    double m_D = 320;  // outer diameter
    int m_N = 24;      // divisions
    double m_P = 400;  // lead
    CString m_fileName = "MI06";
    MI_DIALOG(CDlgMi06)
};
