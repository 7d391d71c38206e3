// The tube-on-frustum and elbow dialogs' tables and message maps.
#include "Vo2Dialogs.h"

#include "Vo2Checks.h"

using paramdlg::value;
using paramdlg::with;

// CDlgBo07 -------------------------------------------------------------------------------------------

template <>
const paramdlg::Tables<CDlgBo07>& paramdlg::tables() {
    // Controls are exchanged in the listed order, beta first. The values list below must keep
    // bo07::Field order because the tests read v[D], v[d] and so on by that index; L takes index 6
    // though no test reads it, which keeps N at 7, where the evenness test looks.
    static const Tables<CDlgBo07> tables{
        {
            with<&CDlgBo07::m_beta>(IDC_BO07_BETA),
            with<&CDlgBo07::m_D>(IDC_BO07_D),
            with<&CDlgBo07::m_r>(IDC_BO07_r),
            with<&CDlgBo07::m_h>(IDC_BO07_h),
            with<&CDlgBo07::m_H>(IDC_BO07_H),
            with<&CDlgBo07::m_L>(IDC_BO07_L),
            with<&CDlgBo07::m_N>(IDC_BO07_N),
            with<&CDlgBo07::m_d>(IDC_BO07_d),
            with<&CDlgBo07::m_fileName>(IDC_FILENAME),
            with<&CDlgBo07::m_warnTitle>(IDC_WARN_TITLE),
            with<&CDlgBo07::m_warnProblem>(IDC_WARN_PROBLEM),
            with<&CDlgBo07::m_warnAdvice>(IDC_WARN_ADVICE),
        },
        // In the order of bo07::Field.
        {value<&CDlgBo07::m_D>(), value<&CDlgBo07::m_d>(), value<&CDlgBo07::m_H>(), value<&CDlgBo07::m_h>(),
         value<&CDlgBo07::m_r>(), value<&CDlgBo07::m_beta>(), value<&CDlgBo07::m_L>(),
         value<&CDlgBo07::m_N>()},
        {bo07::check()},
    };
    // Each table is static, built on the first call and shared by every dialog of its class.
    return tables;
}

// Of the three dialogs only CDlgBo07 adds VALIDATING_DIALOG_DEFINITIONS and maps edit changes; the
// other two take whatever is typed.
HOST_PARAMETER_DIALOG_DEFINITIONS(CDlgBo07, IDD_BO07)
VALIDATING_DIALOG_DEFINITIONS(CDlgBo07)

// L and the name field are not watched.
BEGIN_MESSAGE_MAP(CDlgBo07, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_BO07_BETA, OnEditChange<IDC_BO07_BETA>)
ON_EN_CHANGE(IDC_BO07_D, OnEditChange<IDC_BO07_D>)
ON_EN_CHANGE(IDC_BO07_d, OnEditChange<IDC_BO07_d>)
ON_EN_CHANGE(IDC_BO07_H, OnEditChange<IDC_BO07_H>)
ON_EN_CHANGE(IDC_BO07_h, OnEditChange<IDC_BO07_h>)
ON_EN_CHANGE(IDC_BO07_N, OnEditChange<IDC_BO07_N>)
ON_EN_CHANGE(IDC_BO07_r, OnEditChange<IDC_BO07_r>)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()

// CDlgWtzc -------------------------------------------------------------------------------------------

template <>
const paramdlg::Tables<CDlgWtzc>& paramdlg::tables() {
    // CDlgWtzc also binds m_btnOK to the OK button; its values list is empty and no checks list
    // follows, so none of its edits is tested.
    static const Tables<CDlgWtzc> tables{
        {
            with<&CDlgWtzc::m_fileName>(IDC_FILENAME),
            with<&CDlgWtzc::m_D1>(IDC_WTZC_D1),
            with<&CDlgWtzc::m_D2>(IDC_WTZC_D2),
            with<&CDlgWtzc::m_H>(IDC_WTZC_H),
            with<&CDlgWtzc::m_R>(IDC_WTZC_R),
            with<&CDlgWtzc::m_N>(IDC_WTZC_N),
            with<&CDlgWtzc::m_warnTitle>(IDC_WARN_TITLE),
            with<&CDlgWtzc::m_warnProblem>(IDC_WARN_PROBLEM),
            with<&CDlgWtzc::m_warnAdvice>(IDC_WARN_ADVICE),
            with<&CDlgWtzc::m_btnOK>(IDOK),
        },
        {},
    };
    return tables;
}

HOST_PARAMETER_DIALOG_DEFINITIONS(CDlgWtzc, IDD_WTZC)

BEGIN_MESSAGE_MAP(CDlgWtzc, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()

// CDlgBo10 -------------------------------------------------------------------------------------------

template <>
const paramdlg::Tables<CDlgBo10>& paramdlg::tables() {
    // CDlgBo10 exchanges six edits and the warning statics but gives no values or checks; its name
    // field is exchanged even though its command delivers the fixed key BO10.
    static const Tables<CDlgBo10> tables{
        {
            with<&CDlgBo10::m_fileName>(IDC_FILENAME),
            with<&CDlgBo10::m_D>(IDC_BO10_D),
            with<&CDlgBo10::m_d>(IDC_BO10_d),
            with<&CDlgBo10::m_L>(IDC_BO10_L),
            with<&CDlgBo10::m_R>(IDC_BO10_R),
            with<&CDlgBo10::m_beta>(IDC_BO10_BETA),
            with<&CDlgBo10::m_N>(IDC_BO10_N),
            with<&CDlgBo10::m_warnTitle>(IDC_WARN_TITLE),
            with<&CDlgBo10::m_warnProblem>(IDC_WARN_PROBLEM),
            with<&CDlgBo10::m_warnAdvice>(IDC_WARN_ADVICE),
        },
        {},
    };
    return tables;
}

HOST_PARAMETER_DIALOG_DEFINITIONS(CDlgBo10, IDD_BO10)

BEGIN_MESSAGE_MAP(CDlgBo10, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
