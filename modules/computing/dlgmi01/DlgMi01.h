// The helicoid-plate dialog: the outer diameter D, the inner diameter d and the lead P of one turn, and the
// name of the files. It is built into each module that shows it, from this one source: the module's own
// resource.h gives the template IDD_DLGMI01 and the control ids, and a module that delivers a prepared
// result builds it with DLGMI01_OK_SETS_ACCEPTED_FLAG, so that OK also sets the drawing's accepted flag;
// otherwise OK only ends the dialog with IDOK.
#pragma once

#include "cadui/afx.h"

class CDlgMi01 : public CDialog {
public:
    explicit CDlgMi01(CWnd* pParent = nullptr);

    CStatic m_warnAdvice, m_warnProblem, m_warnTitle;
    double m_P = 320;  // the lead: the axial advance of one turn
    double m_d = 120;  // inner diameter
    double m_D = 340;  // outer diameter
    CString m_fileName = "mi01";

    // Reads the fields back and tests them in the dialog's order; the first test that fails shows its
    // warning and disables OK. When all pass, OK is enabled.
    bool ValidateInputs();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The check of the edit of field D, d or P.
    template <std::size_t Field>
    afx_msg void OnEditChange();
#ifdef DLGMI01_OK_SETS_ACCEPTED_FLAG
    afx_msg void OnOK() override;
#endif
    DECLARE_MESSAGE_MAP()
};
