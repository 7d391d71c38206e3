// The elliptical-head dialogs' tables and message maps.
#include "FeDialogs.h"

#include "FeChecks.h"

using paramdlg::value;
using paramdlg::with;

// CFe01 ----------------------------------------------------------------------------------------------

template <>
const paramdlg::Tables<CFe01>& paramdlg::tables() {
    // CFe01 exchanges six edits and the three warning statics; its second list is empty and no
    // checks list follows, so no edit is tested.
    static const Tables<CFe01> tables{
        {
            with<&CFe01::m_fileName>(IDC_FILENAME),
            with<&CFe01::m_N>(IDC_FE01_N),
            with<&CFe01::m_D>(IDC_FE01_D),
            with<&CFe01::m_R>(IDC_FE01_R),
            with<&CFe01::m_H>(IDC_FE01_H),
            with<&CFe01::m_L>(IDC_FE01_L),
            with<&CFe01::m_warnTitle>(IDC_WARN_TITLE),
            with<&CFe01::m_warnProblem>(IDC_WARN_PROBLEM),
            with<&CFe01::m_warnAdvice>(IDC_WARN_ADVICE),
        },
        {},
    };
    return tables;
}

HOST_PARAMETER_DIALOG_DEFINITIONS(CFe01, IDD_FE01)

BEGIN_MESSAGE_MAP(CFe01, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()

// CFe02 ----------------------------------------------------------------------------------------------

template <>
const paramdlg::Tables<CFe02>& paramdlg::tables() {
    // m_N is the only value, so it sits at index 0, which is fe02::N, the slot the evenness test
    // reads.
    static const Tables<CFe02> tables{
        {
            with<&CFe02::m_fileName>(IDC_FILENAME),
            with<&CFe02::m_N>(IDC_FE02_N),
            with<&CFe02::m_D>(IDC_FE02_D),
            with<&CFe02::m_L>(IDC_FE02_L),
            with<&CFe02::m_H>(IDC_FE02_H),
            with<&CFe02::m_warnTitle>(IDC_WARN_TITLE),
            with<&CFe02::m_warnProblem>(IDC_WARN_PROBLEM),
            with<&CFe02::m_warnAdvice>(IDC_WARN_ADVICE),
        },
        {value<&CFe02::m_N>()},
        {fe02::check()},
    };
    return tables;
}

HOST_PARAMETER_DIALOG_DEFINITIONS(CFe02, IDD_FE02)

void CFe02::OnEditChange() {
    // Handler index 0 picks the only entry of the checks list, fe02::check(), so each edit of N
    // runs the evenness test: N = 15 gives fmod 1 and fails, while 16 gives 0 and passes.
    paramdlg::RunCheck(*this, 0);
}

// D, L and H are not watched.
BEGIN_MESSAGE_MAP(CFe02, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_FE02_N, OnEditChange)
ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
