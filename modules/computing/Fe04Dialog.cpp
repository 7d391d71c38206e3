#include "Fe04Dialog.h"

#include <array>
#include <cmath>

#include "HeadArc.h"
#include "cad/ads.h"
#include "framework/ModelessTool.h"
#include "framework/ParameterDialog.h"
#include "resource.h"

using fieldchecks::HandlerCheck;
using fieldchecks::rule;
using fieldchecks::Values;

CFe04* theFe04Dialog = nullptr;

namespace {

constexpr char kOutOfRange[] = "计算结果超出范围";

// The values as the checks see them.
enum Field : std::size_t { D, H, Ly, Lz };

const std::array<paramdlg::ValueRead<CFe04>, 4> kValues{
    paramdlg::value<&CFe04::m_diameter>(), paramdlg::value<&CFe04::m_height>(),
    paramdlg::value<&CFe04::m_ly>(), paramdlg::value<&CFe04::m_lz>()};

// The set passes when the head has a size and both ends lie on it. Each edit names its own field's first
// failing test, else shows the generic pair; the advice is "请调整D" for both ends, as the dialog has it.
const fieldchecks::Test kSetFails = [](const Values& v) {
    return v[D] <= 0 || v[H] <= 0 || v[Ly] < 0 || v[Ly] > v[D] / 2 || v[Lz] < -v[D] / 2 || v[Lz] > v[D] / 2;
};

const std::array<HandlerCheck, 4> kChecks{
    HandlerCheck{kSetFails, {fieldchecks::positive(D, "D")}},
    HandlerCheck{kSetFails, {fieldchecks::positive(H, "H")}},
    HandlerCheck{kSetFails,
                 {rule([](const Values& v) { return v[Ly] < 0; }, "Ly不能小于0", "请调整D"),
                  rule([](const Values& v) { return v[Ly] > v[D] / 2; }, "Ly不能大于d/2", "请调整D")}},
    HandlerCheck{kSetFails,
                 {rule([](const Values& v) { return v[Lz] < -v[D] / 2; }, "Lz不能小于d/2", "请调整D"),
                  rule([](const Values& v) { return v[Lz] > v[D] / 2; }, "Lz不能大于d/2", "请调整D")}},
};

}  // namespace

IMPLEMENT_DYNAMIC(CFe04, CAcUiDialog)

// clang-format off
BEGIN_MESSAGE_MAP(CFe04, CAcUiDialog)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
    ON_BN_CLICKED(IDC_FE04_CALCULATE, OnCalculate)
    ON_BN_CLICKED(IDCANCEL, OnCloseButton)
    ON_EN_CHANGE(IDC_FE04_DIAMETER, OnEditChange<D>)
    ON_EN_CHANGE(IDC_FE04_HEIGHT, OnEditChange<H>)
    ON_EN_CHANGE(IDC_FE04_LY, OnEditChange<Ly>)
    ON_EN_CHANGE(IDC_FE04_LZ, OnEditChange<Lz>)
    ON_WM_DESTROY()
END_MESSAGE_MAP()
// clang-format on

CFe04::CFe04(CWnd* pParent) : CAcUiDialog(IDD_FE04, pParent, nullptr) {}

CFe04::~CFe04() = default;

MODELESS_TOOL_LIFE_DEFINITIONS(CFe04, CAcUiDialog, theFe04Dialog)

void CFe04::DoDataExchange(CDataExchange* pDX) {
    CAcUiDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FE04_ARC_LENGTH, m_arcLength);
    DDX_Text(pDX, IDC_FE04_DIAMETER, m_diameter);
    DDX_Text(pDX, IDC_FE04_HEIGHT, m_height);
    DDX_Text(pDX, IDC_FE04_LY, m_ly);
    DDX_Text(pDX, IDC_FE04_LZ, m_lz);
    DDX_Control(pDX, IDC_FE04_WARN_TITLE, m_warnTitle);
    DDX_Control(pDX, IDC_FE04_WARN_PROBLEM, m_warnProblem);
    DDX_Control(pDX, IDC_FE04_WARN_ADVICE, m_warnAdvice);
    DDX_Control(pDX, IDC_FE04_CALCULATE, m_btnCalculate);
}

// The members hold what the last change read: the button is enabled only while they pass. A length beyond
// the largest double is said, never written: the result edit is read first at every change, and a text there
// that is not a number would stop every later reading.
void CFe04::OnCalculate() {
    const double length = HeadArcLength(m_diameter, m_height, m_ly, m_lz);
    if (!std::isfinite(length)) {
        acedAlert(kOutOfRange);
        return;
    }
    m_arcLength = length;
    UpdateData(FALSE);
    UpdateData(TRUE);
}

template <std::size_t Field>
void CFe04::OnEditChange() {
    paramdlg::RunCheck<CFe04>(*this, kChecks[Field], kValues, {});
}

void YRFE04() {
    ShowTool(theFe04Dialog, IDD_FE04);
}
