// The parameter dialog of the spherical-tank leg command. Members stand in the order they are exchanged,
// with their defaults; the name field starts with the command's key.
#pragma once

#include "Nu04Checks.h"
#include "framework/DialogMacros.h"
#include "resource.h"

// YRNU04: the support leg of a spherical tank where it meets the sphere.
class CNu04 : public CAcUiDialog {
public:
    CString m_fileName = "NU04";
    double m_R = 4634;
    double m_D = 325;
    double m_E = 0;
    double m_S = 100;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HOST_PARAMETER_DIALOG(CNu04)

protected:
    // One handler per edit, each running the whole check itself.
    template <nu04::Field Edit>
    afx_msg void OnEditChange() {
        paramdlg::RunCheck(*this, Edit);
    }
};
