// The parameter dialog of the round-top square-bottom transition: R, A and H, and the number of equal
// divisions of the top circle chosen from a list. OK is disabled whenever the dialog is activated or
// deactivated, so that it is only pressed after a check passed since.
#pragma once

#include <cstddef>

#include "cadui/acui.h"

class CHeb04 : public CAcUiDialog {
    DECLARE_DYNAMIC(CHeb04)

public:
    explicit CHeb04(CWnd* pParent = nullptr);

    int m_division = 0;  // the list's index: 0 the empty entry, 1 to 10 the divisions
    CString m_fileName;
    CStatic m_warnTitle, m_warnProblem, m_warnAdvice;
    CButton m_btnOK;
    double m_R = 20;
    double m_A = 80;
    double m_H = 40;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnComboSelChange();
    // The check of the edit of field R, A or H.
    template <std::size_t Field>
    afx_msg void OnEditChange();
    DECLARE_MESSAGE_MAP()
};
