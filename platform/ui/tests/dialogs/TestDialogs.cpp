/*
 * A parameter dialog, a program dialog built on it, and a self-deleting modeless tool dialog, used
 * by the framework's tests. CFieldsDialog's message map sends every edit change and every
 * selection change back through UpdateData(TRUE), so its members follow what is typed, and it
 * keeps counters the tests read. CProgramDialog adds a system-menu About entry and an icon on top
 * of that. CToolDialog is kept in the global theToolDialog: showToolDialog creates it or shows it
 * again. Its close button destroys the window, OnDestroy clears the global, and PostNcDestroy
 * deletes the object, in that order.
 */
#include "TestDialogs.h"

// IDC_NAME to IDC_B (201 to 204) is an inclusive range, so all four edits reach OnEditChange with
// their own id. The combo and the list share OnSelectionChange.
BEGIN_MESSAGE_MAP(CFieldsDialog, CDialog)
ON_CONTROL_RANGE(EN_CHANGE, IDC_NAME, IDC_B, OnEditChange)
ON_CBN_SELCHANGE(IDC_DIVISIONS, OnSelectionChange)
ON_LBN_SELCHANGE(IDC_ROWS, OnSelectionChange)
ON_BN_CLICKED(IDC_ASK, OnAsk)
ON_BN_CLICKED(IDC_WRITEBACK, OnWriteBack)
ON_BN_CLICKED(IDC_FILL, OnFill)
ON_WM_ACTIVATE()
ON_WM_PAINT()
END_MESSAGE_MAP()

CFieldsDialog::CFieldsDialog(CWnd* parent, UINT templateId) : CDialog(templateId, parent) {}

// Fields are read in this order. Per the exchange tests, a field that does not parse ends a read
// there, so the fields after it keep their old values.
void CFieldsDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_STATUS, m_status);
    DDX_Text(pDX, IDC_NAME, m_name);
    DDX_Text(pDX, IDC_A, m_a);
    DDX_Text(pDX, IDC_N, m_n);
    DDX_Text(pDX, IDC_B, m_b);
    // These exchange the selection index; m_row's -1 means no row is selected.
    DDX_CBIndex(pDX, IDC_DIVISIONS, m_division);
    DDX_LBIndex(pDX, IDC_ROWS, m_row);
    DDX_Check(pDX, IDC_OPTION, m_option);
    // The radio value is the index inside the group that starts at IDC_TXT: 0 is TXT, 1 is DOC.
    DDX_Radio(pDX, IDC_TXT, m_fileType);
}

BOOL CFieldsDialog::OnInitDialog() {
    // The rows exist before the base's exchange shows the selection.
    auto* rows = static_cast<CListBox*>(GetDlgItem(IDC_ROWS));
    rows->AddString("1.00  2.00  0.00");
    rows->AddString("3.50  \"4\"  0.00");
    return CDialog::OnInitDialog();
}

void CFieldsDialog::OnEditChange(UINT id) {
    ++m_changes;
    m_changedIds.push_back(static_cast<int>(id));
    // Each change reads the fields back, so an edit that does not parse reports its message once
    // per notification.
    UpdateData(TRUE);
    CString status;
    status.Format("changes=%d", m_changes);
    m_status.SetWindowText(status);
}

void CFieldsDialog::OnSelectionChange() {
    ++m_selectionChanges;
    UpdateData(TRUE);
}

void CFieldsDialog::OnAsk() {
    CString question;
    question.LoadString(IDS_QUESTION);
    // With MB_YESNO the result is IDYES or IDNO.
    m_answer = AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION);
    m_status.SetWindowText(m_answer == IDYES ? "是" : "否");
    // Fill stays usable only after a yes answer.
    GetDlgItem(IDC_FILL)->EnableWindow(m_answer == IDYES);
}

void CFieldsDialog::OnWriteBack() {
    // The exchange tests show that writing every edit raises no change notification.
    UpdateData(FALSE);
}

void CFieldsDialog::OnFill() {
    // Setting an edit's text raises EN_CHANGE, so OnEditChange runs and reads A back as 7.
    SetDlgItemText(IDC_A, "7");
}

void CFieldsDialog::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CDialog::OnActivate(state, other, minimized);
    m_activations.push_back(state);
}

void CFieldsDialog::OnPaint() {
    ++m_paints;
    CDialog::OnPaint();
}

// ---------------------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CProgramDialog, CFieldsDialog)
ON_WM_SYSCOMMAND()
ON_COMMAND(ID_HELP, OnHelpKey)
END_MESSAGE_MAP()

BOOL CProgramDialog::OnInitDialog() {
    // The base's result is ignored. TRUE leaves the initial focus to the framework.
    CFieldsDialog::OnInitDialog();
    CMenu* menu = GetSystemMenu(FALSE);
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, IDM_ABOUT, "关于 测试(&A)...");
    HICON icon = LoadIcon(nullptr, MAKEINTRESOURCE(IDI_TOOL));
    // The same icon serves as both the large icon (TRUE) and the small one (FALSE).
    SetIcon(icon, TRUE);
    SetIcon(icon, FALSE);
    return TRUE;
}

void CProgramDialog::OnSysCommand(UINT id, LPARAM lParam) {
    sysCommands.push_back(id);
    // The low four bits of a system command id are masked off before comparing. Every command is
    // recorded, but About goes no further, while every other command, such as SC_CLOSE, gets the
    // base's handling.
    if ((id & 0xFFF0) != IDM_ABOUT) CFieldsDialog::OnSysCommand(id, lParam);
}

void CProgramDialog::OnHelpKey() {
    ++helps;
}

// ---------------------------------------------------------------------------------------------------------

CToolDialog* theToolDialog = nullptr;
// Raised by the constructor and lowered by the destructor, so 0 means every dialog was freed.
int CToolDialog::s_live = 0;
// Set when the destructor runs while theToolDialog still points at this object, meaning OnDestroy
// did not clear it first.
bool CToolDialog::s_freedWhileKnown = false;
std::function<void(CToolDialog&)> CToolDialog::s_onPick;

// This provides run-time class information with no create function; the message-map test checks
// that m_pfnCreateObject is null.
IMPLEMENT_DYNAMIC(CToolDialog, CAcUiDialog)

BEGIN_MESSAGE_MAP(CToolDialog, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_BN_CLICKED(IDC_CALCULATE, OnCalculate)
ON_BN_CLICKED(IDCANCEL, OnCloseButton)
ON_BN_CLICKED(IDC_PICK, OnPick)
ON_WM_DESTROY()
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CToolDialog::CToolDialog(CWnd* parent) : CAcUiDialog(IDD_TOOL, parent, nullptr) {
    ++s_live;
}

CToolDialog::~CToolDialog() {
    --s_live;
    if (theToolDialog == this) s_freedWhileKnown = true;
}

void CToolDialog::DoDataExchange(CDataExchange* pDX) {
    CAcUiDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_X, m_x);
    DDX_Text(pDX, IDC_RESULT, m_result);
    // Subclassing the pick button here is what makes m_pickButton usable in OnActivate.
    DDX_Control(pDX, IDC_PICK, m_pickButton);
}

// Returning TRUE keeps the focus on this dialog; a dialog without this entry answers 0.
LRESULT CToolDialog::OnAcadKeepFocus(WPARAM, LPARAM) {
    return TRUE;
}

void CToolDialog::OnCalculate() {
    // If X does not read, the result is left alone and nothing is written back. For example, X =
    // 25 gives a result of 50.
    if (!UpdateData(TRUE)) return;
    m_result = 2 * m_x;
    UpdateData(FALSE);
}

void CToolDialog::OnCloseButton() {
    // The dialog is modeless, so it destroys its window instead of ending a modal loop; OnDestroy
    // and then PostNcDestroy follow.
    DestroyWindow();
}

void CToolDialog::OnPick() {
    if (s_onPick) s_onPick(*this);
}

void CToolDialog::OnDestroy() {
    CAcUiDialog::OnDestroy();
    // The global is cleared while the object still exists, so the next showToolDialog builds a new
    // dialog instead of using a freed one.
    theToolDialog = nullptr;
}

void CToolDialog::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CAcUiDialog::OnActivate(state, other, minimized);
    // The pick button's picture is loaded again on every activation.
    m_pickButton.AutoLoad();
}

void CToolDialog::PostNcDestroy() {
    CAcUiDialog::PostNcDestroy();
    // The object is gone after this, so no member may be touched afterwards.
    delete this;
}

void showToolDialog(CWnd* parent) {
    // A hidden dialog is shown again with the values it had.
    if (theToolDialog != nullptr) {
        theToolDialog->ShowWindow(SW_SHOWNORMAL);
        return;
    }
    theToolDialog = new CToolDialog(parent);
    // If Create fails, the object is freed here and the pointer is cleared, so the next call tries
    // again.
    if (!theToolDialog->Create(IDD_TOOL, parent)) {
        delete theToolDialog;
        theToolDialog = nullptr;
    }
}
