#include "ZbhqDialog.h"

#include <optional>
#include <string>
#include <vector>

#include "HostEdge.h"
#include "LoftingPoints.h"
#include "PointExport.h"
#include "ReportOut.h"
#include "framework/ModelessTool.h"
#include "framework/ModuleEntry.h"
#include "resource.h"

Czbhq* theZbhqDialog = nullptr;

namespace {

constexpr char kDeleteAllQuestion[] =
    "注意：\t\n按 是(Y)钮，将删除列表      \n框中所有的放样点坐标值\n和对应的标记。\n否则按 否(N)钮,退回。";

void SetButtonIcon(CWnd& dialog, int button, int icon) {
    if (auto* control = dynamic_cast<CButton*>(dialog.GetDlgItem(button)))
        control->SetIcon(LoadIcon(moduleInstance(), MAKEINTRESOURCE(icon)));
}

void EnableItem(CWnd& dialog, int id, BOOL enable) {
    if (CWnd* item = dialog.GetDlgItem(id)) item->EnableWindow(enable);
}

// Where the file dialog proposes to save the list: the host's folder, then Rumo/Result/, then the name; the
// name alone when the host's program is not found.
std::string DefaultListPath(const CString& fileName) {
    const std::optional<std::string> program = vo6::hostEdge().findFile("acad.exe");
    if (!program) return fileName.GetString();
    return program->substr(0, program->rfind('/') + 1) + "Rumo/Result/" + fileName.GetString();
}

}  // namespace

IMPLEMENT_DYNAMIC(Czbhq, CAcUiDialog)

// clang-format off
BEGIN_MESSAGE_MAP(Czbhq, CAcUiDialog)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
    ON_WM_ACTIVATE()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDCANCEL, OnCloseButton)
    ON_EN_CHANGE(IDC_ZBHQ_FILENAME, OnFileNameChange)
    ON_BN_CLICKED(IDC_ZBHQ_DIVIDE_X, OnDivideXClicked)
    ON_BN_CLICKED(IDC_ZBHQ_DIVIDE_Y, OnDivideYClicked)
    ON_EN_CHANGE(IDC_ZBHQ_STEP_X, OnEditChange)
    ON_EN_CHANGE(IDC_ZBHQ_STEP_Y, OnEditChange)
    ON_BN_CLICKED(IDC_ZBHQ_SELECT, OnSelectFlatPattern)
    ON_BN_CLICKED(IDC_ZBHQ_PICK, OnPickPoint)
    ON_BN_CLICKED(IDC_ZBHQ_DELETE, OnDeletePoint)
    ON_BN_CLICKED(IDC_ZBHQ_DELETE_ALL, OnDeleteAllPoints)
    ON_BN_CLICKED(IDC_ZBHQ_DRAW, OnDrawDivisionLines)
    ON_BN_CLICKED(IDOK, OnSavePoints)
END_MESSAGE_MAP()
// clang-format on

Czbhq::Czbhq(CWnd* pParent) : CAcUiDialog(IDD_ZBHQ, pParent, nullptr) {}

Czbhq::~Czbhq() = default;

MODELESS_TOOL_LIFE_DEFINITIONS(Czbhq, CAcUiDialog, theZbhqDialog)

void Czbhq::DoDataExchange(CDataExchange* pDX) {
    CAcUiDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ZBHQ_DIVIDE_X, m_divideX);
    DDX_Check(pDX, IDC_ZBHQ_DIVIDE_Y, m_divideY);
    DDX_Text(pDX, IDC_ZBHQ_FILENAME, m_fileName);
    DDX_Text(pDX, IDC_ZBHQ_STEP_X, m_stepX);
    DDX_Text(pDX, IDC_ZBHQ_STEP_Y, m_stepY);
    DDX_Control(pDX, IDC_ZBHQ_POINTS, m_pointList);
    DDX_Radio(pDX, IDC_ZBHQ_TYPE_TXT, m_fileType);
    DDX_Control(pDX, IDC_ZBHQ_PICK, m_pickButton);
    DDX_Control(pDX, IDC_ZBHQ_SELECT, m_selectButton);
}

// The pictures, and the division controls as the members last read have them; the draw button only asks
// for a chosen division here, whatever its step.
void Czbhq::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CAcUiDialog::OnActivate(state, other, minimized);
    m_pickButton.AutoLoad();
    m_selectButton.AutoLoad();
    SetButtonIcon(*this, IDC_ZBHQ_DELETE, IDI_ZBHQ_DELETE);
    SetButtonIcon(*this, IDC_ZBHQ_DELETE_ALL, IDI_ZBHQ_DELETE_ALL);
    EnableItem(*this, IDC_ZBHQ_DRAW, m_divideX != 0 || m_divideY != 0);
    EnableDivision(m_divideX, IDC_ZBHQ_STEP_X, IDC_ZBHQ_STEP_X_LABEL);
    EnableDivision(m_divideY, IDC_ZBHQ_STEP_Y, IDC_ZBHQ_STEP_Y_LABEL);
}

void Czbhq::ApplySaveButtonRule() {
    EnableItem(*this, IDOK, m_pointList.GetCount() > 0 && !m_fileName.IsEmpty());
}

void Czbhq::ApplyDrawButtonRule() {
    const bool divided = m_divideX != 0 || m_divideY != 0;
    const bool stepsGiven = (m_divideX == 0 || m_stepX > 0) && (m_divideY == 0 || m_stepY > 0);
    EnableItem(*this, IDC_ZBHQ_DRAW, divided && stepsGiven);
}

void Czbhq::EnableDivision(int checked, int stepEdit, int stepLabel) {
    EnableItem(*this, stepEdit, checked != 0);
    EnableItem(*this, stepLabel, checked != 0);
}

void Czbhq::OnFileNameChange() {
    UpdateData(TRUE);
    ApplySaveButtonRule();
    UpdateData(FALSE);
}

void Czbhq::OnDivideXClicked() {
    UpdateData(TRUE);
    ApplyDrawButtonRule();
    EnableDivision(m_divideX, IDC_ZBHQ_STEP_X, IDC_ZBHQ_STEP_X_LABEL);
    UpdateData(FALSE);
}

void Czbhq::OnDivideYClicked() {
    UpdateData(TRUE);
    ApplyDrawButtonRule();
    EnableDivision(m_divideY, IDC_ZBHQ_STEP_Y, IDC_ZBHQ_STEP_Y_LABEL);
    UpdateData(FALSE);
}

// The step being typed is not written back: its text would be shown again as the number read so far, and
// the point of "2.5" typed would be lost at the "2.".
void Czbhq::OnEditChange() {
    UpdateData(TRUE);
    ApplyDrawButtonRule();
}

void Czbhq::OnSelectFlatPattern() {
    UpdateData(TRUE);
    ShowWindow(SW_HIDE);
    QueueOnCommandLine("(getvot) ");
}

void Czbhq::OnPickPoint() {
    UpdateData(TRUE);
    ShowWindow(SW_HIDE);
    QueueOnCommandLine("(getpickpt) ");
}

void Czbhq::OnDeletePoint() {
    UpdateData(TRUE);
    QueueOnCommandLine("(marksc) ");
}

void Czbhq::OnDeleteAllPoints() {
    UpdateData(TRUE);
    if (AfxMessageBox(kDeleteAllQuestion, MB_YESNO) == IDYES) QueueOnCommandLine("(markscall) ");
}

// The division lines are drawn by "hzdfx", a LISP function that the user supplies.
void Czbhq::OnDrawDivisionLines() {
    UpdateData(TRUE);
    ShowWindow(SW_HIDE);
    QueueOnCommandLine("(hzdfx) ");
}

// The rows go out sorted by x; the tool stays open with its list as it was.
void Czbhq::OnSavePoints() {
    UpdateData(TRUE);
    if (!vo6::AcceptFileName(m_fileName.str())) return;
    const int count = m_pointList.GetCount();
    std::vector<std::string> rows;
    for (int row = 0; row < count; ++row) {
        CString text;
        m_pointList.GetText(row, text);
        rows.emplace_back(text.GetString());
    }
    const std::vector<vo6::Point3> points = vo6::SortedByX(rows);
    const std::optional<std::string> path = vo6::hostEdge().getFile(
        {vo6::kPathDialogTitle, DefaultListPath(m_fileName), m_fileType == 0 ? "txt" : "doc", 1});
    if (!path || path->empty()) return;
    if (m_fileType == 0)
        WritePointsTxt(*path, count, points, m_divideX, m_divideY, m_stepX, m_stepY);
    else
        WritePointsDoc(*path, count, points, m_divideX, m_divideY, m_stepX, m_stepY);
}

void YRZBHQ() {
    ShowTool(theZbhqDialog, IDD_ZBHQ);
}
