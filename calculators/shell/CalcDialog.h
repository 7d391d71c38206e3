// The main dialog of a calculator program: the list of solid types, the type's picture and input rows,
// the four note lines that turn into warning lines when a check fails, the result field, and the
// buttons "计 算", "帮 助" and "关 闭"; the About box on the system menu.
//
// Each program declares its dialog as its own class, derived from CDialog, with the members in its own
// order and its own data exchange (their order is the program's). What both do alike is declared by
// CALC_MAIN_DIALOG, defined by CALC_MAIN_DIALOG_DEFINITIONS and written once in calc::Shell. The row
// controls are declared from the last row to the first, and so are the note lines: m_rowEdits[0] is the
// last row's edit, m_noteLines[0] note line 220.
#pragma once

#include <cstddef>
#include <vector>

#include "AboutDialog.h"
#include "CalcApp.h"
#include "SolidTypes.h"
#include "calcids.h"

namespace calc {

// The rows' controls, row 1 first.
inline constexpr int kRowEditIds[] = {IDC_ROW1_EDIT, IDC_ROW2_EDIT, IDC_ROW3_EDIT, IDC_ROW4_EDIT,
                                      IDC_ROW5_EDIT, IDC_ROW6_EDIT, IDC_ROW7_EDIT, IDC_ROW8_EDIT};
inline constexpr int kRowLabelIds[] = {IDC_ROW1_LABEL, IDC_ROW2_LABEL, IDC_ROW3_LABEL, IDC_ROW4_LABEL,
                                       IDC_ROW5_LABEL, IDC_ROW6_LABEL, IDC_ROW7_LABEL, IDC_ROW8_LABEL};

// The parts of a main dialog's data exchange, each in the order its members are declared: the row
// controls and the note lines from the last to the first, the numbers from row 1.
void ExchangeRowEdits(CDataExchange* pDX, CEdit* edits, int rows);
void ExchangeRowLabels(CDataExchange* pDX, CStatic* labels, int rows);
void ExchangeNoteLines(CDataExchange* pDX, CStatic* lines);
void ExchangeValues(CDataExchange* pDX, double* values, int rows);

// The program's table of the dialog class.
template <class Dialog>
const Program& programOf();

template <class Dialog>
struct Shell {
    static const Program& program() { return programOf<Dialog>(); }

    static CEdit& rowEdit(Dialog& d, int row) { return d.m_rowEdits[program().rows - row]; }
    static CStatic& rowLabel(Dialog& d, int row) { return d.m_rowLabels[program().rows - row]; }
    // Note lines 217 to 220 as lines 0 to 3.
    static CStatic& noteLine(Dialog& d, int line) { return d.m_noteLines[3 - line]; }

    // The type of a list entry: the empty entry and no selection at all are no type (0).
    static const SolidType* typeAt(int entry) {
        const auto& types = program().types;
        if (entry < 1 || entry > static_cast<int>(types.size())) return nullptr;
        return &types[static_cast<std::size_t>(entry - 1)];
    }
    // The type of the last reading.
    static const SolidType* type(const Dialog& d) { return typeAt(d.m_solidType); }
    static int listedEntry(Dialog& d) {
        return static_cast<CComboBox*>(d.GetDlgItem(IDC_SOLIDTYPE))->GetCurSel();
    }
    // Rows 1 to this one are the type's.
    static int usedRows(const SolidType* type) {
        return type != nullptr ? static_cast<int>(type->labels.size()) : 0;
    }

    // The numbers of the rows: into the controls every row; read back only the rows of the type the list
    // shows, whichever order the program reads its members in. A row the type does not use is disabled,
    // and what it holds is neither read nor blamed.
    static void exchangeValues(Dialog& d, CDataExchange* pDX) {
        const int rows = pDX->m_bSaveAndValidate ? usedRows(typeAt(listedEntry(d))) : program().rows;
        ExchangeValues(pDX, d.m_values, rows);
    }

    static BOOL initDialog(Dialog& d) {
        d.CDialog::OnInitDialog();
        CString about;
        about.LoadString(IDS_ABOUTBOX);
        if (CMenu* menu = d.GetSystemMenu(FALSE); menu != nullptr && !about.IsEmpty()) {
            menu->AppendMenu(MF_SEPARATOR);
            menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
        }
        d.SetIcon(d.m_hIcon, TRUE);
        d.SetIcon(d.m_hIcon, FALSE);
        for (int row = 1; row <= program().rows; ++row) {
            rowLabel(d, row).EnableWindow(FALSE);
            rowEdit(d, row).EnableWindow(FALSE);
        }
        d.m_solidType = 0;
        d.m_picture.LoadBitmap(program().startPicture);
        return TRUE;
    }

    // True when the command was the About box's.
    static bool sysCommand(Dialog&, UINT id) {
        if ((id & 0xFFF0) != IDM_ABOUTBOX) return false;
        CAboutDialog about;
        about.DoModal();
        return true;
    }

    // True when the dialog painted itself (minimised: its icon); else the picture is set for the default
    // painting to show.
    static bool paint(Dialog& d) {
        if (!d.IsIconic()) {
            d.m_pictureStatic.SetBitmap(d.m_picture);
            return false;
        }
        CPaintDC dc(&d);
        d.SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        CRect client;
        d.GetClientRect(&client);
        const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
        dc.DrawIcon(x, y, d.m_hIcon);
        return true;
    }

    static void solidTypeSelChange(Dialog& d) {
        const bool read = d.UpdateData(TRUE) != FALSE;
        // A reading that stopped at a field that is not a number may not have reached the list: the type is
        // the one the list shows, whatever else was read.
        if (!read) d.m_solidType = listedEntry(d);
        d.m_resultEdit.SetWindowText("");
        const SolidType* shown = type(d);
        const int used = usedRows(shown);
        for (int row = 1; row <= program().rows; ++row) {
            const bool enabled = row <= used;
            rowLabel(d, row).EnableWindow(enabled);
            rowEdit(d, row).EnableWindow(enabled);
            rowLabel(d, row).SetWindowText(enabled ? shown->labels[static_cast<std::size_t>(row - 1)] : "");
        }
        d.m_picture.LoadBitmap(shown != nullptr ? shown->picture : program().startPicture);
        d.Invalidate(TRUE);
        // The new type's checks run at once, so that "计 算" never computes values they reject.
        if (check(d, read)) writeNotesBack(d);
    }

    static void editChange(Dialog& d) {
        if (d.ValidateInputs()) writeNotesBack(d);
    }

    static bool validateInputs(Dialog& d) { return check(d, d.UpdateData(TRUE) != FALSE); }

    // The type's checks on the values read; a reading that failed, in a row of the type, fails too (the
    // framework has said why).
    static bool check(Dialog& d, bool read) {
        CWnd* calculate = d.GetDlgItem(IDC_CALCULATE);
        if (!read) {
            calculate->EnableWindow(FALSE);
            return false;
        }
        if (const SolidType* shown = type(d)) {
            if (const Check* failed = firstFailure(*shown, dimensions(*shown, d.m_values))) {
                noteLine(d, 0).SetWindowText(failed->message);
                noteLine(d, 1).SetWindowText(failed->advice);
                noteLine(d, 2).SetWindowText("");
                noteLine(d, 3).SetWindowText("");
                calculate->EnableWindow(FALSE);
                return false;
            }
        }
        calculate->EnableWindow(TRUE);
        return true;
    }

    static void writeNotesBack(Dialog& d) {
        for (int line = 0; line < 4; ++line) noteLine(d, line).SetWindowText(program().notesAfterPass[line]);
    }

    static void help(Dialog& d) {
        // One cycle for the whole program: it goes on across type changes.
        static int counter = 1;
        ++counter;
        const std::vector<int>& pictures = program().helpPictures;
        d.m_picture.LoadBitmap(pictures[static_cast<std::size_t>(counter - 2)]);
        if (counter == static_cast<int>(pictures.size()) + 1) counter = 1;
        d.Invalidate(TRUE);
        d.UpdateWindow();
    }

    static void calculate(Dialog& d) {
        const SolidType* shown = type(d);
        theResultText =
            shown != nullptr ? resultText(shown->result, shown->formula(dimensions(*shown, d.m_values))) : "";
        d.m_resultEdit.SetWindowText(theResultText);
    }
};

}  // namespace calc

// The members every main dialog declares alike, after its own.
#define CALC_MAIN_DIALOG(Class)                         \
public:                                                 \
    explicit Class(CWnd* pParent = nullptr);            \
    ~Class() override;                                  \
    Class(const Class&) = delete;                       \
    Class& operator=(const Class&) = delete;            \
    BOOL OnInitDialog() override;                       \
    bool ValidateInputs();                              \
                                                        \
protected:                                              \
    void DoDataExchange(CDataExchange* pDX) override;   \
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam); \
    afx_msg void OnPaint();                             \
    afx_msg HCURSOR OnQueryDragIcon();                  \
    afx_msg void OnSolidTypeSelChange();                \
    afx_msg void OnEditChange();                        \
    afx_msg void OnHelpButton();                        \
    afx_msg void OnCalculate();                         \
    DECLARE_MESSAGE_MAP()                               \
                                                        \
private:                                                \
    friend struct calc::Shell<Class>;

#define CALC_MAIN_DIALOG_DEFINITIONS(Class)                                                  \
    Class::Class(CWnd* pParent) : CDialog(IDD_CALC_DIALOG, pParent) {                        \
        m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);                                      \
    }                                                                                        \
    Class::~Class() = default;                                                               \
    BOOL Class::OnInitDialog() {                                                             \
        return calc::Shell<Class>::initDialog(*this);                                        \
    }                                                                                        \
    bool Class::ValidateInputs() {                                                           \
        return calc::Shell<Class>::validateInputs(*this);                                    \
    }                                                                                        \
    void Class::OnSysCommand(UINT nID, LPARAM lParam) {                                      \
        if (!calc::Shell<Class>::sysCommand(*this, nID)) CDialog::OnSysCommand(nID, lParam); \
    }                                                                                        \
    void Class::OnPaint() {                                                                  \
        if (!calc::Shell<Class>::paint(*this)) CDialog::OnPaint();                           \
    }                                                                                        \
    HCURSOR Class::OnQueryDragIcon() {                                                       \
        return m_hIcon;                                                                      \
    }                                                                                        \
    void Class::OnSolidTypeSelChange() {                                                     \
        calc::Shell<Class>::solidTypeSelChange(*this);                                       \
    }                                                                                        \
    void Class::OnEditChange() {                                                             \
        calc::Shell<Class>::editChange(*this);                                               \
    }                                                                                        \
    void Class::OnHelpButton() {                                                             \
        calc::Shell<Class>::help(*this);                                                     \
    }                                                                                        \
    void Class::OnCalculate() {                                                              \
        calc::Shell<Class>::calculate(*this);                                                \
    }

// The message map's entries both dialogs have, the change of rows 1 to 6 among them; KELDA adds rows 7
// and 8.
#define CALC_MAIN_DIALOG_MESSAGES()                       \
    ON_WM_SYSCOMMAND()                                    \
    ON_WM_PAINT()                                         \
    ON_WM_QUERYDRAGICON()                                 \
    ON_CBN_SELCHANGE(IDC_SOLIDTYPE, OnSolidTypeSelChange) \
    ON_EN_CHANGE(IDC_ROW1_EDIT, OnEditChange)             \
    ON_EN_CHANGE(IDC_ROW2_EDIT, OnEditChange)             \
    ON_EN_CHANGE(IDC_ROW3_EDIT, OnEditChange)             \
    ON_EN_CHANGE(IDC_ROW4_EDIT, OnEditChange)             \
    ON_EN_CHANGE(IDC_ROW5_EDIT, OnEditChange)             \
    ON_EN_CHANGE(IDC_ROW6_EDIT, OnEditChange)             \
    ON_BN_CLICKED(IDC_HELPBUTTON, OnHelpButton)           \
    ON_BN_CLICKED(IDC_CALCULATE, OnCalculate)
