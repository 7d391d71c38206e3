// The tables and message maps of the helicoid-plate dialogs, and what they do alike: the warning statics
// first in the exchange, ValidateInputs enabling OK when it passes.
#include "MiDialogs.h"

#include <initializer_list>
#include <vector>

#include "framework/DialogMacros.h"
#include "resource.h"

using fieldchecks::above;
using fieldchecks::atLeast;
using fieldchecks::notMultipleOf;
using fieldchecks::positive;
using fieldchecks::rule;
using paramdlg::value;
using paramdlg::with;

namespace {

// The warning statics come first in every exchange, in the order line 3, line 2, line 1.
template <class Dialog>
std::vector<paramdlg::ExchangeStep<Dialog>> exchangeOf(
    std::initializer_list<paramdlg::ExchangeStep<Dialog>> rest) {
    // These three come first; `rest` follows in the dialog's own reading order. A field that holds
    // no number stops the reading, so that order decides which later changes are seen.
    std::vector<paramdlg::ExchangeStep<Dialog>> steps{with<&Dialog::m_warnAdvice>(IDC_MI_WARN_ADVICE),
                                                      with<&Dialog::m_warnProblem>(IDC_MI_WARN_PROBLEM),
                                                      with<&Dialog::m_warnTitle>(IDC_MI_WARN_TITLE)};
    // The inputs follow the warning statics, keeping the order the caller listed them in.
    steps.insert(steps.end(), rest);
    return steps;
}

// A pass enables OK at once.
template <class Dialog>
bool validate(Dialog& dialog) {
    // A failure returns here with OK untouched by this function; the tests show OK disabled after
    // every failure.
    if (!paramdlg::Validate(dialog, 0)) return false;
    // These dialogs have no calculation step, so a passing edit is all OK waits for.
    paramdlg::EnableOK(dialog, TRUE);
    return true;
}

}  // namespace

// Expands the same constructor, destructor, exchange, OK and ValidateInputs for each class, with
// only the class and its template id differing. It uses tables<Class>(), so the class's explicit
// specialization must be declared above each use.
#define MI_DIALOG_DEFINITIONS(Class, Template)                                                       \
    Class::Class(CWnd* pParent) : CDialog(Template, pParent) {}                                      \
    Class::~Class() = default;                                                                       \
    PARAMETER_DIALOG_EXCHANGE_AND_OK_DEFINITIONS(Class, CDialog, paramdlg::tables<Class>().exchange) \
    bool Class::ValidateInputs() {                                                                   \
        return validate(*this);                                                                      \
    }

// CDlgMi02 -----------------------------------------------------------------------------------------------

namespace mi02 {
// These index the Values read by the value list below, so they must follow its order: a, b, d, P.
enum Field : std::size_t { a, b, d, P };
}

template <>
const paramdlg::Tables<CDlgMi02>& paramdlg::tables() {
    using namespace mi02;
    // Built once, on the first call, and shared by every CDlgMi02. The tests run in list order:
    // with a and b both 0, a's message shows. b fails from d/2 on, so with d = 400, b = 200 fails
    // and 199.5 passes. a fails from a = P on.
    static const Tables<CDlgMi02> tables{
        exchangeOf<CDlgMi02>({with<&CDlgMi02::m_fileName>(IDC_MI_FILENAME),
                              with<&CDlgMi02::m_d>(IDC_MI02_INNER_DIAMETER),
                              with<&CDlgMi02::m_a>(IDC_MI02_RISE), with<&CDlgMi02::m_P>(IDC_MI02_LEAD),
                              with<&CDlgMi02::m_b>(IDC_MI02_WIDTH)}),
        {value<&CDlgMi02::m_a>(), value<&CDlgMi02::m_b>(), value<&CDlgMi02::m_d>(), value<&CDlgMi02::m_P>()},
        {{{},
          {positive(a, "a"), positive(b, "b"), positive(d, "d"), positive(P, "p"),
           rule([](const fieldchecks::Values& v) { return v[b] >= v[d] * 0.5; }, "b不能大于等于d/2",
                "请调整b或d"),
           rule(atLeast(a, P), "a不能大于等于p", "请调整a或p")}}}};
    return tables;
}

// Placed after the specialization above, because these definitions use it.
MI_DIALOG_DEFINITIONS(CDlgMi02, IDD_DLGMI02)

// clang-format off
BEGIN_MESSAGE_MAP(CDlgMi02, CDialog)
    ON_EN_CHANGE(IDC_MI02_INNER_DIAMETER, OnEditChange<IDC_MI02_INNER_DIAMETER>)
    ON_EN_CHANGE(IDC_MI02_RISE, OnEditChange<IDC_MI02_RISE>)
    ON_EN_CHANGE(IDC_MI02_WIDTH, OnEditChange<IDC_MI02_WIDTH>)
    ON_EN_CHANGE(IDC_MI02_LEAD, OnEditChange<IDC_MI02_LEAD>)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on

// CDlgMi03 -----------------------------------------------------------------------------------------------

namespace mi03 {
// Order of the value list: D, d, H, P; the exchange reads H, D, P, d, then the name.
enum Field : std::size_t { D, d, H, P };
}

template <>
const paramdlg::Tables<CDlgMi03>& paramdlg::tables() {
    using namespace mi03;
    // d fails from d = D on: with D = 400, d = 400 fails and 399.99 passes. With D and d both 0,
    // D's message shows because D is tested first.
    static const Tables<CDlgMi03> tables{
        exchangeOf<CDlgMi03>({with<&CDlgMi03::m_H>(IDC_MI03_HEIGHT), with<&CDlgMi03::m_D>(IDC_MI03_DIAMETER),
                              with<&CDlgMi03::m_P>(IDC_MI03_LEAD),
                              with<&CDlgMi03::m_d>(IDC_MI03_INNER_DIAMETER),
                              with<&CDlgMi03::m_fileName>(IDC_MI_FILENAME)}),
        {value<&CDlgMi03::m_D>(), value<&CDlgMi03::m_d>(), value<&CDlgMi03::m_H>(), value<&CDlgMi03::m_P>()},
        {{{},
          {positive(D, "D"), positive(d, "d"), positive(H, "H"), positive(P, "P"),
           rule(atLeast(d, D), "d不能大于等于D", "请调整D或d")}}}};
    return tables;
}

MI_DIALOG_DEFINITIONS(CDlgMi03, IDD_DLGMI03)

// clang-format off
BEGIN_MESSAGE_MAP(CDlgMi03, CDialog)
    ON_EN_CHANGE(IDC_MI03_DIAMETER, OnEditChange<IDC_MI03_DIAMETER>)
    ON_EN_CHANGE(IDC_MI03_HEIGHT, OnEditChange<IDC_MI03_HEIGHT>)
    ON_EN_CHANGE(IDC_MI03_INNER_DIAMETER, OnEditChange<IDC_MI03_INNER_DIAMETER>)
    ON_EN_CHANGE(IDC_MI03_LEAD, OnEditChange<IDC_MI03_LEAD>)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on

// CDlgMi04 -----------------------------------------------------------------------------------------------

// The advice of D2 and D1 names the diameters D and d.
namespace mi04 {
// The exchange reads the name, D2, N, P, D1, d, so while N holds no number a change of d is not
// seen.
enum Field : std::size_t { D2, D1, P, d, N };
}

template <>
const paramdlg::Tables<CDlgMi04>& paramdlg::tables() {
    using namespace mi04;
    // N fails when odd before its limit is tried: 1001 shows the parity message, 1002 the limit,
    // and 0 and -4 pass while -3 fails. The chain D1 < D2 is tested before d < D1.
    static const Tables<CDlgMi04> tables{
        exchangeOf<CDlgMi04>(
            {with<&CDlgMi04::m_fileName>(IDC_MI_FILENAME), with<&CDlgMi04::m_D2>(IDC_MI04_BOTTOM_DIAMETER),
             with<&CDlgMi04::m_N>(IDC_MI04_DIVISIONS), with<&CDlgMi04::m_P>(IDC_MI04_LEAD),
             with<&CDlgMi04::m_D1>(IDC_MI04_TOP_DIAMETER), with<&CDlgMi04::m_d>(IDC_MI04_SHAFT_DIAMETER)}),
        {value<&CDlgMi04::m_D2>(), value<&CDlgMi04::m_D1>(), value<&CDlgMi04::m_P>(), value<&CDlgMi04::m_d>(),
         value<&CDlgMi04::m_N>()},
        {{{},
          {positive(D2, "D2", "请调整D"), positive(D1, "D1", "请调整d"), positive(P, "P"), positive(d, "d"),
           rule(atLeast(D1, D2), "D1不能大于等于D2", "请调整D或d"),
           rule(atLeast(d, D1), "d不能大于等于D1", "请调整D或d"),
           rule(notMultipleOf(N, 2), "n不能为奇数", "请调整n"),
           rule(above(N, 1000), "N应该小于等于1000", "请调整N")}}}};
    return tables;
}

MI_DIALOG_DEFINITIONS(CDlgMi04, IDD_DLGMI04)

// clang-format off
BEGIN_MESSAGE_MAP(CDlgMi04, CDialog)
    ON_EN_CHANGE(IDC_MI04_DIVISIONS, OnEditChange<IDC_MI04_DIVISIONS>)
    ON_EN_CHANGE(IDC_MI04_TOP_DIAMETER, OnEditChange<IDC_MI04_TOP_DIAMETER>)
    ON_EN_CHANGE(IDC_MI04_LEAD, OnEditChange<IDC_MI04_LEAD>)
    ON_EN_CHANGE(IDC_MI04_BOTTOM_DIAMETER, OnEditChange<IDC_MI04_BOTTOM_DIAMETER>)
    ON_EN_CHANGE(IDC_MI04_SHAFT_DIAMETER, OnEditChange<IDC_MI04_SHAFT_DIAMETER>)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on

// CDlgMi06 -----------------------------------------------------------------------------------------------

namespace mi06 {
// Order of the value list: D, A, P, N; the exchange reads A, D, N, then P and the name.
enum Field : std::size_t { D, A, P, N };
}

template <>
const paramdlg::Tables<CDlgMi06>& paramdlg::tables() {
    using namespace mi06;
    // A fails from 1.5 A = D on: with A = 200, D = 300 fails and 300.01 passes. N must be a
    // multiple of 4 before its limit is tried, so 6 and 1002 show the multiple-of-4 message, 1004
    // shows the limit, and 0 and -8 pass.
    static const Tables<CDlgMi06> tables{
        exchangeOf<CDlgMi06>({with<&CDlgMi06::m_A>(IDC_MI06_SHAFT_SIDE),
                              with<&CDlgMi06::m_D>(IDC_MI06_DIAMETER),
                              with<&CDlgMi06::m_N>(IDC_MI06_DIVISIONS), with<&CDlgMi06::m_P>(IDC_MI06_LEAD),
                              with<&CDlgMi06::m_fileName>(IDC_MI_FILENAME)}),
        {value<&CDlgMi06::m_D>(), value<&CDlgMi06::m_A>(), value<&CDlgMi06::m_P>(), value<&CDlgMi06::m_N>()},
        {{{},
          {positive(D, "D"), positive(A, "A"),
           rule([](const fieldchecks::Values& v) { return 1.5 * v[A] >= v[D]; }, "A太大", "请调整A或D"),
           positive(P, "P"), rule(notMultipleOf(N, 4), "N应该为4的倍数", "请调整N"),
           rule(above(N, 1000), "N应该小于等于1000", "请调整N")}}}};
    return tables;
}

MI_DIALOG_DEFINITIONS(CDlgMi06, IDD_DLGMI06)

// clang-format off
BEGIN_MESSAGE_MAP(CDlgMi06, CDialog)
    ON_EN_CHANGE(IDC_MI06_DIVISIONS, OnEditChange<IDC_MI06_DIVISIONS>)
    ON_EN_CHANGE(IDC_MI06_LEAD, OnEditChange<IDC_MI06_LEAD>)
    ON_EN_CHANGE(IDC_MI06_DIAMETER, OnEditChange<IDC_MI06_DIAMETER>)
    ON_EN_CHANGE(IDC_MI06_SHAFT_SIDE, OnEditChange<IDC_MI06_SHAFT_SIDE>)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on
