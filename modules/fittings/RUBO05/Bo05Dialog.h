// The parameter dialog of the multi-way pipe command. Members stand in the order they are exchanged, with
// their defaults; the name field starts with the command's key.
#pragma once

#include "framework/DialogMacros.h"
#include "resource.h"

// YRBO05: branches of one diameter meeting at a common point.
class CBO05Dlg : public CAcUiDialog {
public:
    int m_n = 0;  // the number of branches: the index of the chosen item, 0 being "3"
    CString m_fileName = "BO05";
    double m_beta = 135;  // between the main axis and a branch, degrees
    int m_N = 12;
    double m_D = 630;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HOST_PARAMETER_DIALOG(CBO05Dlg)
    VALIDATING_DIALOG()
};
