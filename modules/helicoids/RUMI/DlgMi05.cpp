/*
 * Runs the forming-fixture dialog from constant tables: kExchange ties members to controls,
 * kValues reads the five tested numbers into the Values that Field indexes, kTests is tried in
 * list order, and kResults holds the calculation's texts. Each input edit runs ValidateInputs. A
 * failure shows its warning and disables both the calculation and OK. A pass writes the notes back
 * and enables the calculation. Only OnPreliminaryCalc enables OK, and the mode radios only set
 * m_mode, which the command reads after OK.
 */
#include "DlgMi05.h"

#include <array>
#include <cmath>
#include <utility>

#include "framework/DialogMacros.h"
#include "resource.h"

using fieldchecks::above;
using fieldchecks::atLeast;
using fieldchecks::notMultipleOf;
using fieldchecks::positive;
using fieldchecks::rule;
using fieldchecks::Values;
using paramdlg::value;
using paramdlg::with;

namespace {

// The indexes must follow kValues' order: D, d, P, N, N1.
enum Field : std::size_t { D, d, P, N, N1 };

// The inputs are read back in this order: D, d, the name, P, N, N1, H. While one of them holds no
// number the reading stops there, so a change to a field after it is not seen.
const std::array<paramdlg::ExchangeStep<CDlgMi05>, 21> kExchange{
    with<&CDlgMi05::m_resultC2>(IDC_MI05_C2),
    with<&CDlgMi05::m_resultR3>(IDC_MI05_R3),
    with<&CDlgMi05::m_resultR2>(IDC_MI05_R2),
    with<&CDlgMi05::m_resultR1>(IDC_MI05_R1),
    with<&CDlgMi05::m_resultH2>(IDC_MI05_H2),
    with<&CDlgMi05::m_resultH1>(IDC_MI05_H1),
    with<&CDlgMi05::m_resultC1>(IDC_MI05_C1),
    with<&CDlgMi05::m_resultBeta>(IDC_MI05_BETA),
    with<&CDlgMi05::m_resultB>(IDC_MI05_B),
    with<&CDlgMi05::m_btnPreliminary>(IDC_MI05_PRELIMINARY),
    with<&CDlgMi05::m_warnAdvice>(IDC_MI_WARN_ADVICE),
    with<&CDlgMi05::m_warnProblem>(IDC_MI_WARN_PROBLEM),
    with<&CDlgMi05::m_warnTitle>(IDC_MI_WARN_TITLE),
    with<&CDlgMi05::m_D>(IDC_MI05_DIAMETER),
    with<&CDlgMi05::m_d>(IDC_MI05_INNER_DIAMETER),
    with<&CDlgMi05::m_fileName>(IDC_MI_FILENAME),
    with<&CDlgMi05::m_P>(IDC_MI05_LEAD),
    with<&CDlgMi05::m_N>(IDC_MI05_DIVISIONS),
    with<&CDlgMi05::m_N1>(IDC_MI05_RIBS),
    with<&CDlgMi05::m_H>(IDC_MI05_RIB_HEIGHT),
    paramdlg::radioGroup<&CDlgMi05::m_mode>(IDC_MI05_OVERLAP),
};

const std::array<paramdlg::ValueRead<CDlgMi05>, 5> kValues{value<&CDlgMi05::m_D>(), value<&CDlgMi05::m_d>(),
                                                           value<&CDlgMi05::m_P>(), value<&CDlgMi05::m_N>(),
                                                           value<&CDlgMi05::m_N1>()};

// H is not tested.
const fieldchecks::HandlerCheck kTests{
    {},
    {positive(D, "D"), positive(d, "d"), rule(atLeast(d, D), "d不能大于等于D", "请调整d或D"),
     positive(P, "P"), rule(notMultipleOf(N, 2), "N应该为偶数", "请调整N"),
     rule([](const Values& v) { return std::fmod(v[N1], 2) == 0 || v[N1] < 3; }, "N1应该为奇数", "请调整N1"),
     rule(above(N1, 1000), "N1应该小于等于1000", "请调整N1"),
     rule(above(N, 1000), "N应该小于等于1000", "请调整N")}};

// Shown in the warning lines whenever no warning is: what N, N1 and H are, and that they can be adjusted
// after the preliminary calculation.
constexpr const char* kNotes[] = {"  N为等分数，N1为筋板数和", "H为中心筋板高。在初步计算",
                                  "后可根据情况进行调整"};

// The preliminary calculation shows the fixture's main dimensions as they stand for the default plate.
constexpr std::pair<int, const char*> kResults[] = {
    {IDC_MI05_H1, "160.02"},  {IDC_MI05_H2, "239.98"},  {IDC_MI05_B, "1014.43"},
    {IDC_MI05_C1, "393.08"},  {IDC_MI05_C2, "605.98"},  {IDC_MI05_BETA, "11.98"},
    {IDC_MI05_R1, "1883.17"}, {IDC_MI05_R2, "2393.17"}, {IDC_MI05_R3, "2903.17"},
};

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDlgMi05, CDialog)
    ON_EN_CHANGE(IDC_MI05_DIVISIONS, OnEditChange)
    ON_EN_CHANGE(IDC_MI05_RIBS, OnEditChange)
    ON_EN_CHANGE(IDC_MI05_RIB_HEIGHT, OnEditChange)
    ON_EN_CHANGE(IDC_MI05_LEAD, OnEditChange)
    ON_EN_CHANGE(IDC_MI05_INNER_DIAMETER, OnEditChange)
    ON_EN_CHANGE(IDC_MI05_DIAMETER, OnEditChange)
    ON_BN_CLICKED(IDC_MI05_PRELIMINARY, OnPreliminaryCalc)
    ON_BN_CLICKED(IDC_MI05_OVERLAP, OnModeOverlap)
    ON_BN_CLICKED(IDC_MI05_SEPARATE, OnModeSeparate)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on

CDlgMi05::CDlgMi05(CWnd* pParent) : CDialog(IDD_DLGMI05, pParent) {}

CDlgMi05::~CDlgMi05() = default;

PARAMETER_DIALOG_EXCHANGE_AND_OK_DEFINITIONS(CDlgMi05, CDialog, kExchange)

// OK waits for the preliminary calculation.
BOOL CDlgMi05::OnInitDialog() {
    CDialog::OnInitDialog();
    paramdlg::WriteWarningLines(*this, kNotes[0], kNotes[1], kNotes[2]);
    paramdlg::EnableItem(*this, IDOK, FALSE);
    return TRUE;
}

bool CDlgMi05::ValidateInputs() {
    // The first failing test wins. With N at 1002 and N1 at 1001, N1's limit shows first because
    // N's limit comes last. N1 fails unless it is odd and at least 3, so 1, -1 and 1002 fail,
    // while 3 and 1001 pass that test.
    if (!paramdlg::Validate<CDlgMi05>(*this, kTests, kValues)) {
        // With the calculation disabled, OK cannot come back until an edit passes and the
        // calculation runs again.
        paramdlg::EnableItem(*this, IDC_MI05_PRELIMINARY, FALSE);
        return false;
    }
    paramdlg::EnableItem(*this, IDC_MI05_PRELIMINARY, TRUE);
    return true;
}

void CDlgMi05::OnEditChange() {
    // A passing edit leaves OK as it stands: after a calculation an edit that passes keeps OK
    // enabled.
    if (!ValidateInputs()) return;
    // Writing the notes back lets them replace a warning left by an earlier edit.
    paramdlg::WriteWarningLines(*this, kNotes[0], kNotes[1], kNotes[2]);
    paramdlg::EnableItem(*this, IDC_MI05_PRELIMINARY, TRUE);
}

// What the reading says is not looked at: the results show and OK is enabled all the same.
void CDlgMi05::OnPreliminaryCalc() {
    UpdateData(TRUE);
    // These are the constants of kResults, so D at 0 or 9000 shows the same nine texts.
    for (const auto& [id, text] : kResults) SetDlgItemText(id, text);
    paramdlg::EnableItem(*this, IDOK, TRUE);
}

void CDlgMi05::OnModeOverlap() {
    // A mode change leaves OK as it was; after OK, 1 delivers MI05A and 0 delivers MI05.
    m_mode = 0;
}

void CDlgMi05::OnModeSeparate() {
    m_mode = 1;
}
