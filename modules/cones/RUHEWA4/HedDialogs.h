// The parameter dialogs of the folded plate (CHed01, which tests nothing) and of the tower base (CHed02,
// which tests its three level heights and shows one of three pictures, as its radios choose).
#pragma once

#include <cstddef>

#include "framework/DialogMacros.h"
#include "resource.h"

class CHed01 : public CAcUiDialog {
public:
    double m_A = 0, m_B = 0, m_C = 0, m_D = 0, m_H = 0;
    CString m_fileName;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HOST_PARAMETER_DIALOG(CHed01)
};

class CHed02 : public CAcUiDialog {
public:
    double m_A = 0, m_E = 0, m_H1 = 0, m_H2 = 0, m_H3 = 0;
    CString m_fileName;
    CButton m_radioMain;
    CButton m_btnOK;
    CBitmap m_picture;  // the picture a radio last chose, shown by the picture static; none at first
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    HOST_PARAMETER_DIALOG(CHed02)

protected:
    // The check of H1, H2 or H3: all three run the same one.
    template <std::size_t Level>
    afx_msg void OnEditChange();
    afx_msg void OnPictureMain();
    afx_msg void OnPictureSections01();
    afx_msg void OnPictureSections23();
};
