#include "Ga01Dlg.h"

#include <array>
#include <utility>

#include "framework/DialogMacros.h"
#include "resource.h"

using paramdlg::with;

namespace {

const std::array<paramdlg::ExchangeStep<CGa01Dlg>, 31> kExchange{
    with<&CGa01Dlg::m_resultStepWidth>(IDC_GA01_STEP_WIDTH),
    with<&CGa01Dlg::m_resultJ1>(IDC_GA01_J1),
    with<&CGa01Dlg::m_resultJ2>(IDC_GA01_J2),
    with<&CGa01Dlg::m_angleLabel>(IDC_GA01_ANGLE_LABEL),
    with<&CGa01Dlg::m_editAngle>(IDC_GA01_ANGLE),
    with<&CGa01Dlg::m_otherAngleLabel>(IDC_GA01_OTHER_ANGLE_LABEL),
    with<&CGa01Dlg::m_hx>(IDC_GA01_HX),
    with<&CGa01Dlg::m_resultStepLength>(IDC_GA01_STEP_LENGTH),
    with<&CGa01Dlg::m_resultS2s>(IDC_GA01_S2S),
    with<&CGa01Dlg::m_resultS2e>(IDC_GA01_S2E),
    with<&CGa01Dlg::m_resultS20>(IDC_GA01_S20),
    with<&CGa01Dlg::m_resultS2>(IDC_GA01_S2),
    with<&CGa01Dlg::m_resultL2>(IDC_GA01_L2),
    with<&CGa01Dlg::m_resultS1s>(IDC_GA01_S1S),
    with<&CGa01Dlg::m_resultS1e>(IDC_GA01_S1E),
    with<&CGa01Dlg::m_resultS1>(IDC_GA01_S1),
    with<&CGa01Dlg::m_resultS10>(IDC_GA01_S10),
    with<&CGa01Dlg::m_resultAlpha2>(IDC_GA01_ALPHA2),
    with<&CGa01Dlg::m_resultOtherAngle>(IDC_GA01_OTHER_ANGLE),
    with<&CGa01Dlg::m_resultSteps>(IDC_GA01_STEPS),
    with<&CGa01Dlg::m_resultL1>(IDC_GA01_L1),
    with<&CGa01Dlg::m_resultH1>(IDC_GA01_H1),
    with<&CGa01Dlg::m_picture>(IDC_GA01_PICTURE),
    with<&CGa01Dlg::m_R1>(IDC_GA01_R1),
    with<&CGa01Dlg::m_R2>(IDC_GA01_R2),
    with<&CGa01Dlg::m_H>(IDC_GA01_HEIGHT),
    with<&CGa01Dlg::m_angle>(IDC_GA01_ANGLE),
    with<&CGa01Dlg::m_W>(IDC_GA01_WIDTH),
    with<&CGa01Dlg::m_h>(IDC_GA01_STEP_SPACING),
    with<&CGa01Dlg::m_fileName>(IDC_GA01_FILENAME),
    paramdlg::radioGroup<&CGa01Dlg::m_mode>(IDC_GA01_MODE_RISE),
};

// What the design angle and the calculated angle are called in each mode.
struct Mode {
    const char* designAngle;
    const char* otherAngle;
};
constexpr Mode kModes[] = {{"α=", "β="}, {"β=", "α="}};

// The preliminary calculation shows the layout values as they stand for the default stair.
constexpr std::pair<int, const char*> kResults[] = {
    {IDC_GA01_H1, "300.00"},         {IDC_GA01_STEPS, "49"},    {IDC_GA01_OTHER_ANGLE, "73.79"},
    {IDC_GA01_ALPHA2, "43.11"},      {IDC_GA01_L1, "17394.83"}, {IDC_GA01_S10, "424.26"},
    {IDC_GA01_S1, "353.55"},         {IDC_GA01_S1S, "180.00"},  {IDC_GA01_S1E, "180.00"},
    {IDC_GA01_L2, "17996.54"},       {IDC_GA01_S20, "438.94"},  {IDC_GA01_S2, "365.98"},
    {IDC_GA01_S2S, "192.25"},        {IDC_GA01_S2E, "168.53"},  {IDC_GA01_STEP_LENGTH, "650.00"},
    {IDC_GA01_STEP_WIDTH, "254.56"}, {IDC_GA01_J1, "-3.54"},    {IDC_GA01_J2, "13.55"},
    {IDC_GA01_HX, "246.00"},
};

}  // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CGa01Dlg, CDialog)
    ON_BN_CLICKED(IDC_GA01_PRELIMINARY, OnPreliminaryCalc)
    ON_WM_PAINT()
    ON_EN_CHANGE(IDC_GA01_R1, OnEditChange)
    ON_EN_CHANGE(IDC_GA01_R2, OnEditChange)
    ON_EN_CHANGE(IDC_GA01_HEIGHT, OnEditChange)
    ON_EN_CHANGE(IDC_GA01_STEP_SPACING, OnEditChange)
    ON_EN_CHANGE(IDC_GA01_ANGLE, OnEditChange)
    ON_EN_CHANGE(IDC_GA01_WIDTH, OnEditChange)
    ON_BN_CLICKED(IDC_GA01_MODE_WRAP, OnModeWrapAngle)
    ON_BN_CLICKED(IDC_GA01_MODE_RISE, OnModeRiseAngle)
    ON_WM_ACTIVATE()
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on

CGa01Dlg::CGa01Dlg(CWnd* pParent) : CDialog(IDD_GA01, pParent) {}

CGa01Dlg::~CGa01Dlg() {
    m_bitmap.DeleteObject();
}

PARAMETER_DIALOG_EXCHANGE_AND_OK_DEFINITIONS(CGa01Dlg, CDialog, kExchange)

BOOL CGa01Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowPicture(IDB_GA01_INPUTS);
    return TRUE;
}

void CGa01Dlg::ShowPicture(UINT id) {
    m_bitmap.DeleteObject();
    m_bitmap.LoadBitmap(id);
    Invalidate(TRUE);
}

void CGa01Dlg::OnPaint() {
    m_picture.SetBitmap(m_bitmap);
    CDialog::OnPaint();
}

// Every activation change, the dialog's own included, asks for the preliminary calculation again.
void CGa01Dlg::OnActivate(UINT state, CWnd* pWndOther, BOOL bMinimized) {
    CDialog::OnActivate(state, pWndOther, bMinimized);
    paramdlg::EnableItem(*this, IDOK, FALSE);
}

// A changed input shows what the inputs mean; the results and OK stay as they are.
void CGa01Dlg::OnEditChange() {
    ShowPicture(IDB_GA01_INPUTS);
}

// The design angle of the other mode is another angle: its edit is emptied for the user to type.
void CGa01Dlg::SwitchMode(int mode) {
    ShowPicture(IDB_GA01_INPUTS);
    m_angleLabel.SetWindowText(kModes[mode].designAngle);
    m_editAngle.SetWindowText("");
    paramdlg::EnableItem(*this, IDOK, FALSE);
    m_mode = mode;
}

void CGa01Dlg::OnModeRiseAngle() {
    SwitchMode(0);
}

void CGa01Dlg::OnModeWrapAngle() {
    SwitchMode(1);
}

// What the reading says is not looked at: the results show and OK is enabled all the same.
void CGa01Dlg::OnPreliminaryCalc() {
    UpdateData(TRUE);
    ShowPicture(IDB_GA01_RESULTS);
    m_otherAngleLabel.SetWindowText(kModes[m_mode == 0 ? 0 : 1].otherAngle);
    for (const auto& [id, text] : kResults) SetDlgItemText(id, text);
    paramdlg::EnableItem(*this, IDOK, TRUE);
}
