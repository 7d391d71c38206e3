// What the parameter dialogs of the prepared-result modules share, so that a dialog is its class, its
// template, its members and its tables.
//
// - The exchange table: DoDataExchange's steps in the dialog's own order (the order is observable: reading
//   stops at the first field that does not hold a number, and later members keep their values).
// - The value table: the dialog's values in edit order, as its checks see them.
// - The check: read the fields back, run the handler's tests, write the three warning lines and enable or
//   disable OK.
#pragma once

#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

#include "cadui/acui.h"
#include "framework/DocData.h"
#include "framework/FieldChecks.h"

namespace paramdlg {

template <class T>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};
template <auto Member>
using ClassOf = typename MemberOf<decltype(Member)>::Class;
template <auto Member>
using TypeOf = typename MemberOf<decltype(Member)>::Type;

// One step of a dialog's data exchange.
template <class Dialog>
struct ExchangeStep {
    int id;
    void (*exchange)(Dialog&, CDataExchange*, int);
};

// The exchange of a member with its control: DDX_Control for a control member, DDX_Text for a text or a
// number.
template <auto Member>
constexpr ExchangeStep<ClassOf<Member>> with(int id) {
    return {id, [](ClassOf<Member>& dialog, CDataExchange* pDX, int control) {
                using Type = TypeOf<Member>;
                if constexpr (std::is_base_of_v<CWnd, Type>) {
                    DDX_Control(pDX, control, dialog.*Member);
                } else {
                    DDX_Text(pDX, control, dialog.*Member);
                }
            }};
}

// The exchange of a list's selected index (-1: none) with an int member.
template <auto Member>
constexpr ExchangeStep<ClassOf<Member>> selection(int id) {
    return {id, [](ClassOf<Member>& dialog, CDataExchange* pDX, int control) {
                DDX_CBIndex(pDX, control, dialog.*Member);
            }};
}

// The exchange of a member holding the index of the selected radio button with the group that begins with
// radio button `firstId`.
template <auto Member>
constexpr ExchangeStep<ClassOf<Member>> radioGroup(int firstId) {
    return {firstId, [](ClassOf<Member>& dialog, CDataExchange* pDX, int first) {
                DDX_Radio(pDX, first, dialog.*Member);
            }};
}

template <class Dialog>
void Exchange(Dialog& dialog, CDataExchange* pDX, std::span<const ExchangeStep<Dialog>> steps) {
    for (const ExchangeStep<Dialog>& step : steps) step.exchange(dialog, pDX, step.id);
}

// One value of a dialog as its checks see it.
template <class Dialog>
using ValueRead = double (*)(const Dialog&);

template <auto Member>
constexpr ValueRead<ClassOf<Member>> value() {
    return [](const ClassOf<Member>& dialog) { return static_cast<double>(dialog.*Member); };
}

template <class Dialog>
fieldchecks::Values Values(const Dialog& dialog, std::span<const ValueRead<Dialog>> reads) {
    fieldchecks::Values values;
    values.reserve(reads.size());
    for (const ValueRead<Dialog> read : reads) values.push_back(read(dialog));
    return values;
}

// Shows a check's outcome: on success the three lines (and any spare warning statics after them, in id
// order) are emptied and the guarded button (OK, or a tool's calculate button) is enabled; on failure line
// 1 is "警告！", lines 2 and 3 the pair, and the button is disabled. The dialog's members m_warnTitle,
// m_warnProblem and m_warnAdvice are the lines.
template <class Dialog>
void ShowOutcome(Dialog& dialog, const fieldchecks::Outcome& outcome, CButton& guarded,
                 std::span<const int> spareStatics = {}) {
    if (outcome.pass) {
        dialog.m_warnTitle.SetWindowText("");
        dialog.m_warnProblem.SetWindowText("");
        dialog.m_warnAdvice.SetWindowText("");
        for (const int id : spareStatics) dialog.SetDlgItemText(id, "");
        guarded.EnableWindow(TRUE);
    } else {
        dialog.m_warnTitle.SetWindowText(fieldchecks::kWarnTitle);
        dialog.m_warnProblem.SetWindowText(outcome.pair.problem.c_str());
        dialog.m_warnAdvice.SetWindowText(outcome.pair.advice.c_str());
        guarded.EnableWindow(FALSE);
    }
}

// Writes the three lines of the warning area, in the order line 1, line 2, line 3. The dialog's members
// m_warnTitle, m_warnProblem and m_warnAdvice are the lines.
template <class Dialog>
void WriteWarningLines(Dialog& dialog, const char* title, const char* problem, const char* advice) {
    dialog.m_warnTitle.SetWindowText(title);
    dialog.m_warnProblem.SetWindowText(problem);
    dialog.m_warnAdvice.SetWindowText(advice);
}

// Enables or disables a button the dialog reaches as its item (OK in the dialogs without an m_btnOK).
inline void EnableItem(CWnd& dialog, int id, BOOL enable) {
    if (CWnd* item = dialog.GetDlgItem(id)) item->EnableWindow(enable);
}

// The first-failure check of a ValidateInputs: every field is read back (what the reading says is not
// looked at), the tests run in the dialog's order, and the first that fails writes "警告！", its message and
// its advice into the three lines. Returns whether every test passed; what becomes of the buttons and of the
// lines after a pass is the dialog's own.
template <class Dialog>
bool CheckFirstFailure(Dialog& dialog, const fieldchecks::HandlerCheck& check,
                       std::span<const ValueRead<Dialog>> reads) {
    dialog.UpdateData(TRUE);
    const fieldchecks::Outcome outcome = fieldchecks::evaluate(check, Values(dialog, reads));
    if (!outcome.pass) {
        WriteWarningLines(dialog, fieldchecks::kWarnTitle, outcome.pair.problem.c_str(),
                          outcome.pair.advice.c_str());
    }
    return outcome.pass;
}

// The outcome of a parameter dialog's check, its member m_btnOK the guarded button.
template <class Dialog>
void ShowOutcome(Dialog& dialog, const fieldchecks::Outcome& outcome, std::span<const int> spareStatics) {
    ShowOutcome(dialog, outcome, dialog.m_btnOK, spareStatics);
}

// The check a change handler runs: every field is read back (what the reading says is not looked at), the
// handler's tests run on the members as they stand, and the outcome shows.
template <class Dialog>
void RunCheck(Dialog& dialog, const fieldchecks::HandlerCheck& check,
              std::span<const ValueRead<Dialog>> reads, std::span<const int> spareStatics) {
    dialog.UpdateData(TRUE);
    ShowOutcome(dialog, fieldchecks::evaluate(check, Values(dialog, reads)), spareStatics);
}

// OK of a parameter dialog: the current drawing's accepted flag is set, then the framework's OK reads the
// fields back and ends the dialog. When that reading refuses (a field that is not a number) the dialog stays
// open, and the flag is cleared again so that a later Cancel delivers nothing.
template <class Dialog, class FrameworkOK>
void AcceptAndClose(Dialog& dialog, FrameworkOK frameworkOK) {
    DocVars.docData().m_accepted = 1;
    frameworkOK();
    // An ended dialog is no longer shown.
    if (dialog.IsWindowVisible()) DocVars.docData().m_accepted = 0;
}

}  // namespace paramdlg
