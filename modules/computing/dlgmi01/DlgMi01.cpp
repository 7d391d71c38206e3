/*
 * Drives the helicoid-plate dialog from tables: kExchange binds members to controls, kValues reads
 * D, d and P, and kChecks tests them. Every edit of D, d or P runs ValidateInputs on all three
 * values; a pass enables OK and clears the warning lines. When built with
 * DLGMI01_OK_SETS_ACCEPTED_FLAG, OK goes through AcceptAndClose.
 */
#include "DlgMi01.h"

#include <array>

#include "framework/ParameterDialog.h"
#include "resource.h"

using fieldchecks::positive;
using fieldchecks::Values;
using paramdlg::value;
using paramdlg::with;

namespace {

// These indices address the Values that kValues reads, so their order must match kValues: D, d, P.
enum Field : std::size_t { D, d, P };

// Controls are exchanged in this order: the three warning lines, P, d, D, then the file name.
const std::array<paramdlg::ExchangeStep<CDlgMi01>, 7> kExchange{
    with<&CDlgMi01::m_warnAdvice>(IDC_MI01_WARN_ADVICE),
    with<&CDlgMi01::m_warnProblem>(IDC_MI01_WARN_PROBLEM),
    with<&CDlgMi01::m_warnTitle>(IDC_MI01_WARN_TITLE),
    with<&CDlgMi01::m_P>(IDC_MI01_LEAD),
    with<&CDlgMi01::m_d>(IDC_MI01_INNER_DIAMETER),
    with<&CDlgMi01::m_D>(IDC_MI01_DIAMETER),
    with<&CDlgMi01::m_fileName>(IDC_MI01_FILENAME),
};

// The order of these reads gives v[D], v[d] and v[P], so it must follow the Field enum.
const std::array<paramdlg::ValueRead<CDlgMi01>, 3> kValues{value<&CDlgMi01::m_D>(), value<&CDlgMi01::m_d>(),
                                                           value<&CDlgMi01::m_P>()};

// The first test that fails is shown, whichever field changed.
const fieldchecks::HandlerCheck kChecks{
    {},
    {positive(D, "D"), positive(d, "d"),
     fieldchecks::rule([](const Values& v) { return v[d] >= v[D]; }, "d不能大于等于D", "请调整"),
     positive(P, "P")}};

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDlgMi01, CDialog)
    ON_EN_CHANGE(IDC_MI01_LEAD, OnEditChange<P>)
    ON_EN_CHANGE(IDC_MI01_INNER_DIAMETER, OnEditChange<d>)
    ON_EN_CHANGE(IDC_MI01_DIAMETER, OnEditChange<D>)
#ifdef DLGMI01_OK_SETS_ACCEPTED_FLAG
    ON_BN_CLICKED(IDOK, OnOK)
#endif
END_MESSAGE_MAP()
// clang-format on

CDlgMi01::CDlgMi01(CWnd* pParent) : CDialog(IDD_DLGMI01, pParent) {}

// Every binding comes from kExchange; no control is exchanged here by hand.
void CDlgMi01::DoDataExchange(CDataExchange* pDX) {
    paramdlg::Exchange<CDlgMi01>(*this, pDX, kExchange);
}

// A pass enables OK (the dialog's item) at once; the change handler then empties the lines.
bool CDlgMi01::ValidateInputs() {
    // On a failure, OK is not touched here. For example, D=340 with d=340 fails the rule d < D.
    if (!paramdlg::Validate<CDlgMi01>(*this, kChecks, kValues)) return false;
    paramdlg::EnableOK(*this, TRUE);
    return true;
}

// The three instantiations behave alike: each runs every check, whichever field changed.
template <std::size_t Edit>
void CDlgMi01::OnEditChange() {
    if (ValidateInputs()) paramdlg::ClearWarning(*this);
}

#ifdef DLGMI01_OK_SETS_ACCEPTED_FLAG
void CDlgMi01::OnOK() {
    // The base OnOK is handed in as the step that ends the dialog.
    paramdlg::AcceptAndClose(*this, [this] { CDialog::OnOK(); });
}
#endif
