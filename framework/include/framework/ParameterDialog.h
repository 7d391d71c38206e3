// What the parameter dialogs of the prepared-result modules share, so that a dialog is its class, its
// template, its members and its tables.
//
// - The exchange table: DoDataExchange's steps in the dialog's own order (the order is observable: reading
//   stops at the first field that does not hold a number, and later members keep their values).
// - The value table: the dialog's values in edit order, as its checks see them.
// - The check: read the fields back, run the handler's tests, write the three warning lines and enable or
//   disable OK. Every family's dialogs show their failures through it, whether a handler clears the warning
//   itself (RunCheck) or a ValidateInputs of the dialog's checks and the handler clears it (Validate).
// - The tables of a dialog, found by its class (paramdlg::tables<Dialog>()), for the families that keep
//   nothing else beside them.
#pragma once

#include <cstddef>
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

// A dialog's tables: its exchange steps after the base's, in the class's member order; the values its checks
// see, in the order the checks name them; and, where the dialog keeps them here, one check per change
// handler.
template <class Dialog>
struct Tables {
    std::vector<ExchangeStep<Dialog>> exchange;
    std::vector<ValueRead<Dialog>> values = {};
    std::vector<fieldchecks::HandlerCheck> checks = {};
};

// Each dialog's tables, defined beside its message map. Within such a definition `Values` names paramdlg's
// function: the checks' values are fieldchecks::Values.
template <class Dialog>
const Tables<Dialog>& tables();

// Enables or disables a button the dialog reaches as its item.
inline void EnableItem(CWnd& dialog, int id, BOOL enable) {
    if (CWnd* item = dialog.GetDlgItem(id)) item->EnableWindow(enable);
}

// Enables or disables the button the checks guard: OK, the dialog's member m_btnOK where it holds one; the
// calculate button m_btnCalculate of a tool that has no OK; otherwise the item IDOK.
template <class Dialog>
void EnableOK(Dialog& dialog, BOOL enable) {
    if constexpr (requires { dialog.m_btnOK; }) {
        dialog.m_btnOK.EnableWindow(enable);
    } else if constexpr (requires { dialog.m_btnCalculate; }) {
        dialog.m_btnCalculate.EnableWindow(enable);
    } else {
        EnableItem(dialog, IDOK, enable);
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

// Every test passed: the three lines (and any spare warning statics after them, in id order) are emptied,
// then OK is enabled.
template <class Dialog>
void ClearWarning(Dialog& dialog, std::span<const int> spareStatics = {}) {
    WriteWarningLines(dialog, "", "", "");
    for (const int id : spareStatics) dialog.SetDlgItemText(id, "");
    EnableOK(dialog, TRUE);
}

// A test failed: line 1 is "警告！", line 2 the problem, line 3 the advice (unless the test leaves it as it
// stands), then OK is disabled. A dialog that keeps the message it formatted in m_message gets a quoting
// message there first.
template <class Dialog>
void ShowFailure(Dialog& dialog, const fieldchecks::Outcome& outcome) {
    if constexpr (requires { dialog.m_message; }) {
        if (outcome.quotes) dialog.m_message = outcome.pair.problem.c_str();
    }
    dialog.m_warnTitle.SetWindowText(fieldchecks::kWarnTitle);
    dialog.m_warnProblem.SetWindowText(outcome.pair.problem.c_str());
    if (outcome.writesAdvice) dialog.m_warnAdvice.SetWindowText(outcome.pair.advice.c_str());
    EnableOK(dialog, FALSE);
}

// Shows a check's outcome: ClearWarning on success, ShowFailure on failure.
template <class Dialog>
void ShowOutcome(Dialog& dialog, const fieldchecks::Outcome& outcome, std::span<const int> spareStatics) {
    if (outcome.pass) {
        ClearWarning(dialog, spareStatics);
    } else {
        ShowFailure(dialog, outcome);
    }
}

// The check of a ValidateInputs: every field is read back (what the reading says is not looked at) and the
// tests run on the members as they stand. A failure is shown (ShowFailure) and gives false; a pass gives true
// and leaves the lines and OK as they are, for the dialog to do with them what it does.
template <class Dialog>
bool Validate(Dialog& dialog, const fieldchecks::HandlerCheck& check,
              std::span<const ValueRead<Dialog>> reads) {
    dialog.UpdateData(TRUE);
    const fieldchecks::Outcome outcome = fieldchecks::evaluate(check, Values(dialog, reads));
    if (!outcome.pass) ShowFailure(dialog, outcome);
    return outcome.pass;
}

// The check a change handler runs: Validate, and on a pass ClearWarning.
template <class Dialog>
void RunCheck(Dialog& dialog, const fieldchecks::HandlerCheck& check,
              std::span<const ValueRead<Dialog>> reads, std::span<const int> spareStatics) {
    if (Validate(dialog, check, reads)) ClearWarning(dialog, spareStatics);
}

// Validate and RunCheck with the check of handler number `handler` in the dialog's tables.
template <class Dialog>
bool Validate(Dialog& dialog, std::size_t handler) {
    const Tables<Dialog>& t = tables<Dialog>();
    return Validate<Dialog>(dialog, t.checks.at(handler), t.values);
}

template <class Dialog>
void RunCheck(Dialog& dialog, std::size_t handler) {
    const Tables<Dialog>& t = tables<Dialog>();
    RunCheck<Dialog>(dialog, t.checks.at(handler), t.values, {});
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
