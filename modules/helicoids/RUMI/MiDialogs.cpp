// The tables and message maps of the helicoid-plate dialogs, and what they do alike: the exchange from the
// class's table, the first-failure check, the change handlers, OK.
#include "MiDialogs.h"

#include <initializer_list>
#include <vector>

#include "framework/ParameterDialog.h"
#include "resource.h"

using fieldchecks::above;
using fieldchecks::atLeast;
using fieldchecks::notMultipleOf;
using fieldchecks::positive;
using fieldchecks::rule;
using fieldchecks::Values;
using paramdlg::value;
using paramdlg::with;

template <class Dialog>
struct MiTables {
    UINT templateId;
    std::vector<paramdlg::ExchangeStep<Dialog>> exchange;  // DoDataExchange, in the class's member order
    std::vector<paramdlg::ValueRead<Dialog>> values;       // the values the tests name, in the Field order
    fieldchecks::HandlerCheck tests;                       // in the dialog's order; the first failure shows
};

template <class Dialog>
const MiTables<Dialog>& miTables();

namespace {

// The warning statics come first in every exchange, in the order line 3, line 2, line 1.
template <class Dialog>
std::vector<paramdlg::ExchangeStep<Dialog>> exchangeOf(
    std::initializer_list<paramdlg::ExchangeStep<Dialog>> rest) {
    std::vector<paramdlg::ExchangeStep<Dialog>> steps{with<&Dialog::m_warnAdvice>(IDC_MI_WARN_ADVICE),
                                                      with<&Dialog::m_warnProblem>(IDC_MI_WARN_PROBLEM),
                                                      with<&Dialog::m_warnTitle>(IDC_MI_WARN_TITLE)};
    steps.insert(steps.end(), rest);
    return steps;
}

// The dialogs of the module reach OK as their item.
template <class Dialog>
bool validate(Dialog& dialog) {
    const MiTables<Dialog>& tables = miTables<Dialog>();
    const bool pass = paramdlg::CheckFirstFailure<Dialog>(dialog, tables.tests, tables.values);
    paramdlg::EnableItem(dialog, IDOK, pass);
    return pass;
}

// A change that passes every test empties the lines.
template <class Dialog>
void onEditChange(Dialog& dialog) {
    if (!dialog.ValidateInputs()) return;
    paramdlg::WriteWarningLines(dialog, "", "", "");
    paramdlg::EnableItem(dialog, IDOK, TRUE);
}

}  // namespace

#define MI_DIALOG_DEFINITIONS(Class)                                                \
    Class::Class(CWnd* pParent) : CDialog(miTables<Class>().templateId, pParent) {} \
    Class::~Class() = default;                                                      \
    void Class::DoDataExchange(CDataExchange* pDX) {                                \
        paramdlg::Exchange<Class>(*this, pDX, miTables<Class>().exchange);          \
    }                                                                               \
    bool Class::ValidateInputs() {                                                  \
        return validate(*this);                                                     \
    }                                                                               \
    template <int Edit>                                                             \
    void Class::OnEditChange() {                                                    \
        onEditChange(*this);                                                        \
    }                                                                               \
    void Class::OnOK() {                                                            \
        paramdlg::AcceptAndClose(*this, [this] { CDialog::OnOK(); });               \
    }

// CDlgMi02 -----------------------------------------------------------------------------------------------

namespace mi02 {
enum Field : std::size_t { a, b, d, P };
}

template <>
const MiTables<CDlgMi02>& miTables() {
    using namespace mi02;
    static const MiTables<CDlgMi02> tables{
        IDD_DLGMI02,
        exchangeOf<CDlgMi02>({with<&CDlgMi02::m_fileName>(IDC_MI_FILENAME),
                              with<&CDlgMi02::m_d>(IDC_MI02_INNER_DIAMETER),
                              with<&CDlgMi02::m_a>(IDC_MI02_RISE), with<&CDlgMi02::m_P>(IDC_MI02_LEAD),
                              with<&CDlgMi02::m_b>(IDC_MI02_WIDTH)}),
        {value<&CDlgMi02::m_a>(), value<&CDlgMi02::m_b>(), value<&CDlgMi02::m_d>(), value<&CDlgMi02::m_P>()},
        {{},
         {positive(a, "a"), positive(b, "b"), positive(d, "d"), positive(P, "p"),
          rule([](const Values& v) { return v[b] >= v[d] * 0.5; }, "b不能大于等于d/2", "请调整b或d"),
          rule(atLeast(a, P), "a不能大于等于p", "请调整a或p")}}};
    return tables;
}

MI_DIALOG_DEFINITIONS(CDlgMi02)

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
enum Field : std::size_t { D, d, H, P };
}

template <>
const MiTables<CDlgMi03>& miTables() {
    using namespace mi03;
    static const MiTables<CDlgMi03> tables{
        IDD_DLGMI03,
        exchangeOf<CDlgMi03>({with<&CDlgMi03::m_H>(IDC_MI03_HEIGHT), with<&CDlgMi03::m_D>(IDC_MI03_DIAMETER),
                              with<&CDlgMi03::m_P>(IDC_MI03_LEAD),
                              with<&CDlgMi03::m_d>(IDC_MI03_INNER_DIAMETER),
                              with<&CDlgMi03::m_fileName>(IDC_MI_FILENAME)}),
        {value<&CDlgMi03::m_D>(), value<&CDlgMi03::m_d>(), value<&CDlgMi03::m_H>(), value<&CDlgMi03::m_P>()},
        {{},
         {positive(D, "D"), positive(d, "d"), positive(H, "H"), positive(P, "P"),
          rule(atLeast(d, D), "d不能大于等于D", "请调整D或d")}}};
    return tables;
}

MI_DIALOG_DEFINITIONS(CDlgMi03)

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
enum Field : std::size_t { D2, D1, P, d, N };
}

template <>
const MiTables<CDlgMi04>& miTables() {
    using namespace mi04;
    static const MiTables<CDlgMi04> tables{
        IDD_DLGMI04,
        exchangeOf<CDlgMi04>(
            {with<&CDlgMi04::m_fileName>(IDC_MI_FILENAME), with<&CDlgMi04::m_D2>(IDC_MI04_BOTTOM_DIAMETER),
             with<&CDlgMi04::m_N>(IDC_MI04_DIVISIONS), with<&CDlgMi04::m_P>(IDC_MI04_LEAD),
             with<&CDlgMi04::m_D1>(IDC_MI04_TOP_DIAMETER), with<&CDlgMi04::m_d>(IDC_MI04_SHAFT_DIAMETER)}),
        {value<&CDlgMi04::m_D2>(), value<&CDlgMi04::m_D1>(), value<&CDlgMi04::m_P>(), value<&CDlgMi04::m_d>(),
         value<&CDlgMi04::m_N>()},
        {{},
         {positive(D2, "D2", "请调整D"), positive(D1, "D1", "请调整d"), positive(P, "P"), positive(d, "d"),
          rule(atLeast(D1, D2), "D1不能大于等于D2", "请调整D或d"),
          rule(atLeast(d, D1), "d不能大于等于D1", "请调整D或d"),
          rule(notMultipleOf(N, 2), "n不能为奇数", "请调整n"),
          rule(above(N, 1000), "N应该小于等于1000", "请调整N")}}};
    return tables;
}

MI_DIALOG_DEFINITIONS(CDlgMi04)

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
enum Field : std::size_t { D, A, P, N };
}

template <>
const MiTables<CDlgMi06>& miTables() {
    using namespace mi06;
    static const MiTables<CDlgMi06> tables{
        IDD_DLGMI06,
        exchangeOf<CDlgMi06>({with<&CDlgMi06::m_A>(IDC_MI06_SHAFT_SIDE),
                              with<&CDlgMi06::m_D>(IDC_MI06_DIAMETER),
                              with<&CDlgMi06::m_N>(IDC_MI06_DIVISIONS), with<&CDlgMi06::m_P>(IDC_MI06_LEAD),
                              with<&CDlgMi06::m_fileName>(IDC_MI_FILENAME)}),
        {value<&CDlgMi06::m_D>(), value<&CDlgMi06::m_A>(), value<&CDlgMi06::m_P>(), value<&CDlgMi06::m_N>()},
        {{},
         {positive(D, "D"), positive(A, "A"),
          rule([](const Values& v) { return 1.5 * v[A] >= v[D]; }, "A太大", "请调整A或D"), positive(P, "P"),
          rule(notMultipleOf(N, 4), "N应该为4的倍数", "请调整N"),
          rule(above(N, 1000), "N应该小于等于1000", "请调整N")}}};
    return tables;
}

MI_DIALOG_DEFINITIONS(CDlgMi06)

// clang-format off
BEGIN_MESSAGE_MAP(CDlgMi06, CDialog)
    ON_EN_CHANGE(IDC_MI06_DIVISIONS, OnEditChange<IDC_MI06_DIVISIONS>)
    ON_EN_CHANGE(IDC_MI06_LEAD, OnEditChange<IDC_MI06_LEAD>)
    ON_EN_CHANGE(IDC_MI06_DIAMETER, OnEditChange<IDC_MI06_DIAMETER>)
    ON_EN_CHANGE(IDC_MI06_SHAFT_SIDE, OnEditChange<IDC_MI06_SHAFT_SIDE>)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on
