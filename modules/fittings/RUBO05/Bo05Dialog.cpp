// The multi-way pipe dialog's tables and message map.
#include "Bo05Dialog.h"

#include "Bo05Checks.h"

using paramdlg::value;
using paramdlg::with;

template <>
const paramdlg::Tables<CBO05Dlg>& paramdlg::tables() {
    static const Tables<CBO05Dlg> tables{
        {
            paramdlg::selection<&CBO05Dlg::m_n>(IDC_BO05_BRANCHES),
            with<&CBO05Dlg::m_fileName>(IDC_FILENAME),
            with<&CBO05Dlg::m_beta>(IDC_BO05_BETA),
            with<&CBO05Dlg::m_N>(IDC_BO05_N),
            with<&CBO05Dlg::m_D>(IDC_BO05_D),
            with<&CBO05Dlg::m_warnTitle>(IDC_WARN_TITLE),
            with<&CBO05Dlg::m_warnProblem>(IDC_WARN_PROBLEM),
            with<&CBO05Dlg::m_warnAdvice>(IDC_WARN_ADVICE),
        },
        // In the order of bo05::Field.
        {value<&CBO05Dlg::m_D>(), value<&CBO05Dlg::m_beta>(), value<&CBO05Dlg::m_N>()},
        {bo05::check()},
    };
    return tables;
}

HOST_PARAMETER_DIALOG_DEFINITIONS(CBO05Dlg, IDD_BO05)
VALIDATING_DIALOG_DEFINITIONS(CBO05Dlg)

// Choosing another number of branches checks nothing, nor does the name field.
BEGIN_MESSAGE_MAP(CBO05Dlg, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_BO05_BETA, OnEditChange<IDC_BO05_BETA>)
ON_EN_CHANGE(IDC_BO05_N, OnEditChange<IDC_BO05_N>)
ON_EN_CHANGE(IDC_BO05_D, OnEditChange<IDC_BO05_D>)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
