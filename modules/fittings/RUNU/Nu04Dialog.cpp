// The spherical-tank leg dialog's tables and message map.
#include "Nu04Dialog.h"

using paramdlg::value;
using paramdlg::with;

template <>
const paramdlg::Tables<CNu04>& paramdlg::tables() {
    // The values must stay in nu04::Field order because the tests read them as v[R], v[D], v[E]
    // and v[S]; swapping two would test the number of the wrong edit.
    static const Tables<CNu04> tables{
        {
            with<&CNu04::m_fileName>(IDC_FILENAME),
            with<&CNu04::m_R>(IDC_NU04_R),
            with<&CNu04::m_D>(IDC_NU04_D),
            with<&CNu04::m_E>(IDC_NU04_E),
            with<&CNu04::m_S>(IDC_NU04_S),
            with<&CNu04::m_warnTitle>(IDC_WARN_TITLE),
            with<&CNu04::m_warnProblem>(IDC_WARN_PROBLEM),
            with<&CNu04::m_warnAdvice>(IDC_WARN_ADVICE),
        },
        // In the order of nu04::Field.
        {value<&CNu04::m_R>(), value<&CNu04::m_D>(), value<&CNu04::m_E>(), value<&CNu04::m_S>()},
        // One check per handler, in the order of nu04::Field.
        {nu04::check(nu04::R), nu04::check(nu04::D), nu04::check(nu04::E), nu04::check(nu04::S)},
    };
    return tables;
}

// Each OnEditChange<nu04::X> passes X to RunCheck, and the checks list holds check(X) at that
// index: the four lists differ only in the opening sign test of X, which the E edit lacks.
HOST_PARAMETER_DIALOG_DEFINITIONS(CNu04, IDD_NU04)

BEGIN_MESSAGE_MAP(CNu04, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_NU04_R, OnEditChange<nu04::R>)
ON_EN_CHANGE(IDC_NU04_D, OnEditChange<nu04::D>)
ON_EN_CHANGE(IDC_NU04_E, OnEditChange<nu04::E>)
ON_EN_CHANGE(IDC_NU04_S, OnEditChange<nu04::S>)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
