// What the dialogs of the pipe-fitting, tank-leg and head modules share, so that a dialog is its class, its
// template, its members with their defaults, and its tables.
//
// - The class: derived from the host library's CAcUiDialog, with its run-time class; the constructor hands
//   the template to the base and the members' initialisers are the defaults. OK is the dialog's item IDOK.
// - The exchange table: DoDataExchange's steps after the base's, in the class's member order (observable:
//   reading stops at the first field that does not hold a number, and later members keep their values).
// - The value table: the values the checks see, in the order of the dialog's check fields.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "FittingChecks.h"
#include "cadui/acui.h"
#include "framework/ParameterDialog.h"

namespace fittings {

// The exchange of a drop-down list's selected index with its member.
template <auto Member>
constexpr paramdlg::ExchangeStep<paramdlg::ClassOf<Member>> withIndex(int id) {
    return {id, [](paramdlg::ClassOf<Member>& dialog, CDataExchange* pDX, int control) {
                DDX_CBIndex(pDX, control, dialog.*Member);
            }};
}

template <class Dialog>
struct Tables {
    std::vector<paramdlg::ExchangeStep<Dialog>> exchange;
    std::vector<paramdlg::ValueRead<Dialog>> values;
};

// Each dialog's tables, defined beside its message map.
template <class Dialog>
const Tables<Dialog>& tables();

// Every test passed: the three warning lines are emptied, then OK is enabled.
template <class Dialog>
void ClearWarning(Dialog& dialog) {
    dialog.m_warnTitle.SetWindowText("");
    dialog.m_warnProblem.SetWindowText("");
    dialog.m_warnAdvice.SetWindowText("");
    dialog.GetDlgItem(IDOK)->EnableWindow(TRUE);
}

// Reads every field back (what the reading says is not looked at) and runs the steps on the members as they
// stand. At the first failing step the warning is written, line by line, and OK disabled; false. When every
// step passes: true, and the lines and OK are left as they are.
template <class Dialog>
bool Validate(Dialog& dialog, const std::vector<Step>& steps) {
    dialog.UpdateData(TRUE);
    const std::span<const paramdlg::ValueRead<Dialog>> reads(tables<Dialog>().values);
    const std::optional<Failure> failure = firstFailure(steps, paramdlg::Values(dialog, reads));
    if (!failure) return true;
    if constexpr (requires { dialog.m_message; }) {
        if (failure->quotes) dialog.m_message = failure->pair.problem.c_str();
    }
    dialog.m_warnTitle.SetWindowText(fieldchecks::kWarnTitle);
    dialog.m_warnProblem.SetWindowText(failure->pair.problem.c_str());
    if (failure->writesAdvice) dialog.m_warnAdvice.SetWindowText(failure->pair.advice.c_str());
    dialog.GetDlgItem(IDOK)->EnableWindow(FALSE);
    return false;
}

// The check of a change handler that runs it itself, without a ValidateInputs of the dialog's.
template <class Dialog>
void RunCheck(Dialog& dialog, const std::vector<Step>& steps) {
    if (Validate(dialog, steps)) ClearWarning(dialog);
}

}  // namespace fittings

// What every dialog of the family declares alike.
#define FITTING_DIALOG(Class)                                               \
    DECLARE_DYNAMIC(Class)                                                  \
                                                                            \
public:                                                                     \
    explicit Class(CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr); \
                                                                            \
protected:                                                                  \
    void DoDataExchange(CDataExchange* pDX) override;                       \
    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);                        \
    afx_msg void OnOK() override;                                           \
    DECLARE_MESSAGE_MAP()

// A dialog whose change handlers, one per watched edit and all alike, call its ValidateInputs and clear the
// warning when it passes.
#define FITTING_VALIDATING_DIALOG(Class)                     \
    FITTING_DIALOG(Class)                                    \
                                                             \
public:                                                      \
    bool ValidateInputs();                                   \
                                                             \
protected:                                                   \
    template <int Edit>                                      \
    afx_msg void OnEditChange() {                            \
        if (ValidateInputs()) fittings::ClearWarning(*this); \
    }

#define FITTING_DIALOG_DEFINITIONS(Class, Template)                                                 \
    IMPLEMENT_DYNAMIC(Class, CAcUiDialog)                                                           \
    Class::Class(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(Template, pParent, hInstance) {} \
    void Class::DoDataExchange(CDataExchange* pDX) {                                                \
        CAcUiDialog::DoDataExchange(pDX);                                                           \
        paramdlg::Exchange<Class>(*this, pDX, fittings::tables<Class>().exchange);                  \
    }                                                                                               \
    LRESULT Class::OnAcadKeepFocus(WPARAM, LPARAM) {                                                \
        return TRUE;                                                                                \
    }                                                                                               \
    void Class::OnOK() {                                                                            \
        paramdlg::AcceptAndClose(*this, [this] { CAcUiDialog::OnOK(); });                           \
    }

// A dialog whose ValidateInputs runs the given steps.
#define FITTING_VALIDATING_DIALOG_DEFINITIONS(Class, Template, Steps) \
    FITTING_DIALOG_DEFINITIONS(Class, Template)                       \
    bool Class::ValidateInputs() {                                    \
        return fittings::Validate(*this, Steps);                      \
    }

// The message map of a dialog that checks nothing: the host's keep-focus message and OK.
#define FITTING_UNCHECKED_MESSAGE_MAP(Class)       \
    BEGIN_MESSAGE_MAP(Class, CAcUiDialog)          \
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus) \
    ON_BN_CLICKED(IDOK, OnOK)                      \
    END_MESSAGE_MAP()
