// The parameter dialogs of the tube-on-frustum and elbow module, one class per command. Members stand in
// the order they are exchanged, with their defaults; the name field starts with the command's key.
#pragma once

#include "framework/DialogMacros.h"
#include "resource.h"

// YRBO07: a tube inserted obliquely into a frustum or, with d = 0, a cone.
class CDlgBo07 : public CAcUiDialog {
public:
    double m_beta = 35;  // between the tube's axis and the frustum's, degrees
    double m_D = 1624;
    double m_r = 213;
    double m_h = 91.8417;
    double m_H = 1350;
    double m_L = 1447.6178;
    int m_N = 24;
    double m_d = 1024;
    CString m_fileName = "BO07";
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    CString m_message;  // the last message the check formatted
    HOST_PARAMETER_DIALOG(CDlgBo07)
    VALIDATING_DIALOG()
};

// YRBO09: a 90-degree elbow resting on a vertical support pipe. Takes any values.
class CDlgWtzc : public CAcUiDialog {
public:
    CString m_fileName = "BO09";
    double m_D1 = 426;
    double m_D2 = 219;
    double m_H = 450;
    double m_R = 426;
    int m_N = 12;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    CButton m_btnOK;
    HOST_PARAMETER_DIALOG(CDlgWtzc)
};

// YRBO10: a tube meeting an elbow along one of its seams. Takes any values.
class CDlgBo10 : public CAcUiDialog {
public:
    CString m_fileName = "BO10";
    double m_D = 630;
    double m_d = 426;
    double m_L = 500;
    double m_R = 945;
    double m_beta = 30;
    int m_N = 16;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HOST_PARAMETER_DIALOG(CDlgBo10)
};
