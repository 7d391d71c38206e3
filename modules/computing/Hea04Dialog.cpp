/*
 * Binds the star dialog's controls and values through one exchange table and runs the R check
 * whenever R's edit changes. H's edit is exchanged but sends no check.
 */
#include "Hea04Dialog.h"

#include <array>

#include "framework/ParameterDialog.h"
#include "resource.h"

using paramdlg::value;
using paramdlg::with;

namespace {

// Positions in kValues: H is 0 and R is 1, so positive(R, "R") tests m_R.
enum Field : std::size_t { H, R };

// IDC_HEA04_H and IDC_HEA04_R each appear twice, once for the edit control and once for its double
// value.
const std::array<paramdlg::ExchangeStep<CHea04>, 9> kExchange{
    with<&CHea04::m_btnOK>(IDOK),
    with<&CHea04::m_warnAdvice>(IDC_HEA04_WARN_ADVICE),
    with<&CHea04::m_warnProblem>(IDC_HEA04_WARN_PROBLEM),
    with<&CHea04::m_warnTitle>(IDC_HEA04_WARN_TITLE),
    with<&CHea04::m_editR>(IDC_HEA04_R),
    with<&CHea04::m_editH>(IDC_HEA04_H),
    with<&CHea04::m_fileName>(IDC_HEA04_FILENAME),
    with<&CHea04::m_H>(IDC_HEA04_H),
    with<&CHea04::m_R>(IDC_HEA04_R),
};

const std::array<paramdlg::ValueRead<CHea04>, 2> kValues{value<&CHea04::m_H>(), value<&CHea04::m_R>()};

// H has no check: a flat star and one pointing down are drawn all the same.
const fieldchecks::HandlerCheck kRadiusCheck{{}, {fieldchecks::positive(R, "R")}};

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CHea04, CDialog)
    ON_EN_CHANGE(IDC_HEA04_R, OnEditChange)
END_MESSAGE_MAP()
// clang-format on

CHea04::CHea04(CWnd* pParent) : CDialog(IDD_HEA04, pParent) {}

void CHea04::DoDataExchange(CDataExchange* pDX) {
    paramdlg::Exchange<CHea04>(*this, pDX, kExchange);
}

void CHea04::OnEditChange() {
    paramdlg::RunCheck<CHea04>(*this, kRadiusCheck, kValues, {});
}
