/*
 * Exchanges the transition dialog's controls and values through one table and runs that field's
 * check on every change of an edit or of the division list. The checks come from
 * divisionDialogChecks in the order R, A, H, then the division, so a Field value indexes both
 * kChecks and kValues. OK is disabled on each activation message.
 */
#include "Heb04Dialog.h"

#include <array>
#include <vector>

#include "framework/DivisionChecks.h"
#include "framework/ParameterDialog.h"
#include "resource.h"

using paramdlg::selection;
using paramdlg::value;
using paramdlg::with;

namespace {

// The values as the checks see them.
enum Field : std::size_t { R, A, H, Division };

const std::array<paramdlg::ExchangeStep<CHeb04>, 9> kExchange{
    selection<&CHeb04::m_division>(IDC_HEB04_N),
    with<&CHeb04::m_fileName>(IDC_HEB04_FILENAME),
    with<&CHeb04::m_warnTitle>(IDC_HEB04_WARN_TITLE),
    with<&CHeb04::m_warnProblem>(IDC_HEB04_WARN_PROBLEM),
    with<&CHeb04::m_warnAdvice>(IDC_HEB04_WARN_ADVICE),
    with<&CHeb04::m_btnOK>(IDOK),
    with<&CHeb04::m_R>(IDC_HEB04_R),
    with<&CHeb04::m_A>(IDC_HEB04_A),
    with<&CHeb04::m_H>(IDC_HEB04_H),
};

// Same order as Field: index 3 reads m_division, the list's index, as a value.
const std::array<paramdlg::ValueRead<CHeb04>, 4> kValues{value<&CHeb04::m_R>(), value<&CHeb04::m_A>(),
                                                         value<&CHeb04::m_H>(), value<&CHeb04::m_division>()};

// R, A and H must be positive and a division chosen: an edit's handler names its own field, the list's the
// missing division, and otherwise they show the generic pair.
const std::vector<fieldchecks::HandlerCheck> kChecks = fieldchecks::divisionDialogChecks({{"R", "A", "H"}});

// kChecks[field] relies on divisionDialogChecks giving one check per Field, four in all, in
// Field's order.
void Check(CHeb04& dialog, Field field) {
    paramdlg::RunCheck<CHeb04>(dialog, kChecks[field], kValues, {});
}

}  // namespace

IMPLEMENT_DYNAMIC(CHeb04, CAcUiDialog)

// clang-format off
BEGIN_MESSAGE_MAP(CHeb04, CAcUiDialog)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
    ON_WM_ACTIVATE()
    ON_CBN_SELCHANGE(IDC_HEB04_N, OnComboSelChange)
    ON_EN_CHANGE(IDC_HEB04_R, OnEditChange<R>)
    ON_EN_CHANGE(IDC_HEB04_A, OnEditChange<A>)
    ON_EN_CHANGE(IDC_HEB04_H, OnEditChange<H>)
END_MESSAGE_MAP()
// clang-format on

CHeb04::CHeb04(CWnd* pParent) : CAcUiDialog(IDD_HEB04, pParent) {}

void CHeb04::DoDataExchange(CDataExchange* pDX) {
    CAcUiDialog::DoDataExchange(pDX);
    paramdlg::Exchange<CHeb04>(*this, pDX, kExchange);
}

// Answering TRUE keeps the focus with the dialog.
LRESULT CHeb04::OnAcadKeepFocus(WPARAM, LPARAM) {
    return TRUE;
}

void CHeb04::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CAcUiDialog::OnActivate(state, other, minimized);
    m_btnOK.EnableWindow(FALSE);
}

void CHeb04::OnComboSelChange() {
    Check(*this, Division);
}

// The message map instantiates this only for R, A and H, so the cast yields 0 to 2 and never
// Division.
template <std::size_t Edit>
void CHeb04::OnEditChange() {
    Check(*this, static_cast<Field>(Edit));
}
