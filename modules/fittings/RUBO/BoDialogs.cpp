// The tube-into-cone dialogs' tables and message maps.
#include "BoDialogs.h"

#include <utility>
#include <vector>

#include "BoChecks.h"

using paramdlg::value;
using paramdlg::with;

namespace {

// Both dialogs exchange their inputs in one order; CDlgBO08 holds its name field before them.
enum class NameField { First, AfterInputs };

// Builds a dialog's tables: the exchange steps in the order of the template's controls, and the
// values list, which must follow conetube::Field because check() indexes it by D, d, H, h, r, N.
// If the order is wrong, the rules compare the wrong members.
template <class Dialog>
paramdlg::Tables<Dialog> coneTubeTables(NameField name) {
    using Step = paramdlg::ExchangeStep<Dialog>;
    // The step is built once, and exactly one of the two branches below inserts it, so the name is
    // exchanged once in either layout.
    const Step fileName = with<&Dialog::m_fileName>(IDC_FILENAME);
    std::vector<Step> exchange;
    if (name == NameField::First) exchange.push_back(fileName);
    // The inputs are exchanged as D, r, h, H, N, d. Only the values list below has to keep the
    // Field order.
    exchange.insert(exchange.end(), {with<&Dialog::m_D>(IDC_CONE_D), with<&Dialog::m_r>(IDC_CONE_r),
                                     with<&Dialog::m_h>(IDC_CONE_h), with<&Dialog::m_H>(IDC_CONE_H),
                                     with<&Dialog::m_N>(IDC_CONE_N), with<&Dialog::m_d>(IDC_CONE_d)});
    if (name == NameField::AfterInputs) exchange.push_back(fileName);
    exchange.insert(exchange.end(), {with<&Dialog::m_warnTitle>(IDC_WARN_TITLE),
                                     with<&Dialog::m_warnProblem>(IDC_WARN_PROBLEM),
                                     with<&Dialog::m_warnAdvice>(IDC_WARN_ADVICE)});
    // The values in the order of conetube::Field.
    return {std::move(exchange),
            {value<&Dialog::m_D>(), value<&Dialog::m_d>(), value<&Dialog::m_H>(), value<&Dialog::m_h>(),
             value<&Dialog::m_r>(), value<&Dialog::m_N>()},
            {conetube::check()}};
}

}  // namespace

// Both dialogs watch every input edit, N included although it is not tested.
#define CONE_TUBE_DIALOG_DEFINITIONS(Class, Template)  \
    HOST_PARAMETER_DIALOG_DEFINITIONS(Class, Template) \
    VALIDATING_DIALOG_DEFINITIONS(Class)               \
    BEGIN_MESSAGE_MAP(Class, CAcUiDialog)              \
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)     \
    ON_EN_CHANGE(IDC_CONE_D, OnEditChange<IDC_CONE_D>) \
    ON_EN_CHANGE(IDC_CONE_r, OnEditChange<IDC_CONE_r>) \
    ON_EN_CHANGE(IDC_CONE_h, OnEditChange<IDC_CONE_h>) \
    ON_EN_CHANGE(IDC_CONE_H, OnEditChange<IDC_CONE_H>) \
    ON_EN_CHANGE(IDC_CONE_N, OnEditChange<IDC_CONE_N>) \
    ON_EN_CHANGE(IDC_CONE_d, OnEditChange<IDC_CONE_d>) \
    ON_BN_CLICKED(IDOK, OnOK)                          \
    END_MESSAGE_MAP()

template <>
const paramdlg::Tables<CDlgBO06>& paramdlg::tables() {
    // The static is built on the first call and reused for every later use of the dialog. CDlgBO06
    // exchanges its name field after the six inputs.
    static const Tables<CDlgBO06> tables = coneTubeTables<CDlgBO06>(NameField::AfterInputs);
    return tables;
}

// Gives each of the six edits its own OnEditChange instance, keyed by the edit's control id.
CONE_TUBE_DIALOG_DEFINITIONS(CDlgBO06, IDD_BO06)

template <>
const paramdlg::Tables<CDlgBO08>& paramdlg::tables() {
    // CDlgBO08 exchanges its name field before the inputs. Its check and values are the same as
    // CDlgBO06's.
    static const Tables<CDlgBO08> tables = coneTubeTables<CDlgBO08>(NameField::First);
    return tables;
}

CONE_TUBE_DIALOG_DEFINITIONS(CDlgBO08, IDD_BO08)
