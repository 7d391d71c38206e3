#include "Lmj.h"

#include <array>

#include "DihedralAngle.h"
#include "cad/ads.h"
#include "framework/ModelessTool.h"
#include "framework/ParameterDialog.h"
#include "resource.h"

using paramdlg::with;

CLmj* theLmjDialog = nullptr;

namespace {

// The exchange in the dialog's own order, which is observable: reading stops at the first edit that does
// not hold a number, and the members after it keep their values. X3 and X4 come last, after the buttons.
const std::array<paramdlg::ExchangeStep<CLmj>, 17> kExchange{
    with<&CLmj::m_result>(IDC_LMJ_RESULT), with<&CLmj::m_x1>(IDC_LMJ_X1),
    with<&CLmj::m_x2>(IDC_LMJ_X2),         with<&CLmj::m_y1>(IDC_LMJ_Y1),
    with<&CLmj::m_y2>(IDC_LMJ_Y2),         with<&CLmj::m_y3>(IDC_LMJ_Y3),
    with<&CLmj::m_y4>(IDC_LMJ_Y4),         with<&CLmj::m_z1>(IDC_LMJ_Z1),
    with<&CLmj::m_z2>(IDC_LMJ_Z2),         with<&CLmj::m_z3>(IDC_LMJ_Z3),
    with<&CLmj::m_z4>(IDC_LMJ_Z4),         with<&CLmj::m_pick1>(IDC_LMJ_PICK1),
    with<&CLmj::m_pick2>(IDC_LMJ_PICK2),   with<&CLmj::m_pick3>(IDC_LMJ_PICK3),
    with<&CLmj::m_pick4>(IDC_LMJ_PICK4),   with<&CLmj::m_x3>(IDC_LMJ_X3),
    with<&CLmj::m_x4>(IDC_LMJ_X4),
};

using Coordinate = double CLmj::*;
constexpr Coordinate kPoints[4][3] = {
    {&CLmj::m_x1, &CLmj::m_y1, &CLmj::m_z1},
    {&CLmj::m_x2, &CLmj::m_y2, &CLmj::m_z2},
    {&CLmj::m_x3, &CLmj::m_y3, &CLmj::m_z3},
    {&CLmj::m_x4, &CLmj::m_y4, &CLmj::m_z4},
};

lmj::Point3 pointOf(const CLmj& dialog, int index) {
    return {dialog.*kPoints[index][0], dialog.*kPoints[index][1], dialog.*kPoints[index][2]};
}

// What a pick button queues on the command line: the LISP function that picks its point.
constexpr const char* kPickCalls[4] = {"(getpicklmjpt1) ", "(getpicklmjpt2) ", "(getpicklmjpt3) ",
                                       "(getpicklmjpt4) "};

}  // namespace

IMPLEMENT_DYNAMIC(CLmj, CAcUiDialog)

// clang-format off
BEGIN_MESSAGE_MAP(CLmj, CAcUiDialog)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
    ON_BN_CLICKED(IDC_LMJ_CALCULATE, OnCalculate)
    ON_BN_CLICKED(IDCANCEL, OnCloseButton)
    ON_EN_CHANGE(IDC_LMJ_X1, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_X2, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_X3, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_X4, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_Y1, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_Y2, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_Y3, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_Y4, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_Z1, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_Z2, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_Z3, OnEditChange)
    ON_EN_CHANGE(IDC_LMJ_Z4, OnEditChange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_LMJ_PICK1, IDC_LMJ_PICK4, OnPickPoint)
    ON_WM_ACTIVATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()
// clang-format on

CLmj::CLmj(CWnd* pParent) : CAcUiDialog(IDD_LMJ, pParent, nullptr) {}

CLmj::~CLmj() = default;

MODELESS_TOOL_LIFE_DEFINITIONS(CLmj, CAcUiDialog, theLmjDialog)

void CLmj::DoDataExchange(CDataExchange* pDX) {
    CAcUiDialog::DoDataExchange(pDX);
    paramdlg::Exchange<CLmj>(*this, pDX, kExchange);
}

// The true angle of the four points; points that make no faces are refused and the last result stays.
void CLmj::OnCalculate() {
    if (!UpdateData(TRUE)) return;
    const std::optional<double> angle =
        lmj::DihedralAngle(pointOf(*this, 0), pointOf(*this, 1), pointOf(*this, 2), pointOf(*this, 3));
    if (!angle) {
        acedAlert("点共线，无法计算");
        return;
    }
    m_result = *angle;
    UpdateData(FALSE);
    UpdateData(TRUE);
}

void CLmj::OnEditChange() {
    UpdateData(TRUE);
}

// The pick itself runs on the command line once the button's handler has returned: the dialog steps aside
// and queues the point's LISP function, which shows it again with the point.
void CLmj::OnPickPoint(UINT id) {
    UpdateData(TRUE);
    ShowWindow(SW_HIDE);
    QueueOnCommandLine(kPickCalls[id - IDC_LMJ_PICK1]);
}

void CLmj::TakePickedPoint(int n, const double point[3]) {
    for (int axis = 0; axis < 3; ++axis) this->*kPoints[n - 1][axis] = point[axis];
    ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    UpdateData(TRUE);
}

void CLmj::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CAcUiDialog::OnActivate(state, other, minimized);
    m_pick1.AutoLoad();
    m_pick2.AutoLoad();
    m_pick3.AutoLoad();
    m_pick4.AutoLoad();
}
