// The forming-fixture dialog of the regular helicoid plate: the helicoid's dimensions and the fixture's
// division and rib counts, tested at every change; a preliminary calculation of the fixture's main
// dimensions, which alone enables OK; and whether the ribs are drawn overlapping or apart, which chooses the
// result.
#pragma once

#include "cadui/afx.h"

class CDlgMi05 : public CDialog {
public:
    explicit CDlgMi05(CWnd* pParent = nullptr);
    ~CDlgMi05() override;

    // The results of the preliminary calculation: the outer chord C2, the radii R3, R2 and R1, the rib
    // heights H2 and H1, the inner chord C1, the fixture angle β and the fixture length B.
    CStatic m_resultC2, m_resultR3, m_resultR2, m_resultR1, m_resultH2, m_resultH1, m_resultC1, m_resultBeta,
        m_resultB;
    CButton m_btnPreliminary;
    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    double m_D = 4080;  // outer diameter of the helicoid
    double m_d = 2040;  // inner diameter
    CString m_fileName = "MI05";
    double m_P = 7200;  // lead
    int m_N = 24;       // equal divisions
    int m_N1 = 11;      // ribs
    double m_H = 200;   // height of the central rib
    int m_mode = 0;     // the ribs: 0 overlapping, 1 apart

    // Reads the fields back and runs the tests in the dialog's order; the first that fails is shown and
    // disables OK and the preliminary calculation. A pass enables the calculation only.
    bool ValidateInputs();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnEditChange();
    afx_msg void OnPreliminaryCalc();
    afx_msg void OnModeOverlap();
    afx_msg void OnModeSeparate();
    afx_msg void OnOK() override;
    DECLARE_MESSAGE_MAP()
};
