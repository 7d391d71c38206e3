// The parameter dialogs of the tube-into-cone commands, a family of two with the same inputs and checks.
// Members stand in the order they are exchanged, with their defaults; the name field starts with the
// command's key.
#pragma once

#include "framework/DialogMacros.h"
#include "resource.h"

// YRBO06: a tube inserted horizontally into a cone or frustum.
class CDlgBO06 : public CAcUiDialog {
public:
    double m_D = 1624;
    double m_r = 213;
    double m_h = 950;
    double m_H = 1350;
    int m_N = 24;
    double m_d = 1024;
    CString m_fileName = "BO06";
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HOST_PARAMETER_DIALOG(CDlgBO06)
    VALIDATING_DIALOG()
};

// YRBO08: a tube inserted vertically into a cone or frustum.
class CDlgBO08 : public CAcUiDialog {
public:
    CString m_fileName = "BO08";
    double m_D = 1624;
    double m_r = 213;
    double m_h = 700;
    double m_H = 1350;
    int m_N = 24;
    double m_d = 560;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HOST_PARAMETER_DIALOG(CDlgBO08)
    VALIDATING_DIALOG()
};
