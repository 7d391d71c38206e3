// The parameter dialogs of the elliptical-head commands. Members stand in the order they are exchanged, with
// their defaults; the name field starts with the command's key.
#pragma once

#include "framework/DialogMacros.h"
#include "resource.h"

// YRFE01: a cylindrical pipe standing vertically in a standard elliptical head. Takes any values.
class CFe01 : public CAcUiDialog {
public:
    CString m_fileName = "FE01";
    int m_N = 16;
    double m_D = 2000;
    double m_R = 162.5;
    double m_H = 600;
    double m_L = 500;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HOST_PARAMETER_DIALOG(CFe01)
};

// YRFE02: the pass-partition plate of a heat exchanger's channel under an elliptical head.
class CFe02 : public CAcUiDialog {
public:
    CString m_fileName = "FE02";
    int m_N = 16;  // even
    double m_D = 700;
    double m_L = 138;
    double m_H = 400;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HOST_PARAMETER_DIALOG(CFe02)

protected:
    // Of N's edit only: runs the one test itself.
    afx_msg void OnEditChange();
};
