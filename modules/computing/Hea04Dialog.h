// The parameter dialog of the five-pointed star: its height H and the radius R of its outer circle. Only R
// is checked.
#pragma once

#include "cadui/afx.h"

class CHea04 : public CDialog {
public:
    explicit CHea04(CWnd* pParent = nullptr);

    CButton m_btnOK;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    CEdit m_editR, m_editH;
    CString m_fileName = "HEA04";
    double m_H = 40;
    double m_R = 100;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnEditChange();  // R's check
    DECLARE_MESSAGE_MAP()
};
