// The pyramid and duct dialogs' tables and message maps, and the family's shared code: the exchange from the
// class's table, the check of each input edit, OK.
#include "HeaDialogs.h"

#include <optional>
#include <vector>

#include "HeaChecks.h"
#include "framework/DialogMacros.h"

using paramdlg::value;
using paramdlg::with;

// Per-dialog tables read by HeaCheck and the definitions macros. The number selects the checks,
// and exchange drives DoDataExchange. values must list the value members in the same edit order as
// the checks' labels, because every rule reads Values by that index.
template <class Dialog>
struct HeaTables {
    int number;                                            // of the command: its checks
    std::vector<paramdlg::ExchangeStep<Dialog>> exchange;  // DoDataExchange, in the class's order
    std::vector<paramdlg::ValueRead<Dialog>> values;       // as the checks see them, in edit order
    std::vector<int> spareStatics;                         // emptied after the three lines, in id order
    std::optional<std::size_t> repaintAfter = {};          // the field whose handler repaints the dialog
};

// Declared only. Each dialog supplies an explicit specialisation below, placed before its
// definitions macro, because C++ requires an explicit specialisation to be declared before any use
// that would instantiate it. A dialog without one fails to link.
template <class Dialog>
const HeaTables<Dialog>& heaTables();

// Checks one input edit. field is the edit's index in edit order (IDC_EDIT1 is 0), which is also
// the handler's index in heaChecks and the value's index in tables.values.
template <class Dialog>
void HeaCheck(Dialog& dialog, std::size_t field) {
    const HeaTables<Dialog>& tables = heaTables<Dialog>();
    // at throws std::out_of_range when field is past the handler list, so a message map entry must
    // never outrun the dialog's labels.
    const std::optional<fieldchecks::HandlerCheck>& handler = heaChecks(tables.number).handlers.at(field);
    // A std::nullopt handler makes the edit do nothing: no check and no repaint, as with CHea25's
    // F and G.
    if (!handler) return;
    // The whole values list is passed, so a handler's rules can read any field, as the cross-field
    // rules in HeaChecks do.
    paramdlg::RunCheck<Dialog>(dialog, *handler, tables.values, tables.spareStatics);
    // Comparing an empty optional with field gives false. So only CHea01 repaints, since its
    // repaintAfter is 1, and only after the B edit's check.
    if (tables.repaintAfter == field) dialog.Invalidate(TRUE);
}

// Expands with heaTables<Class>().exchange, so the class's specialisation must appear above each
// use of this macro.
#define HEA_DIALOG_DEFINITIONS(Class, Base) \
    PARAMETER_DIALOG_EXCHANGE_AND_OK_DEFINITIONS(Class, Base, heaTables<Class>().exchange)

// For the classes based on CAdUiBaseDialog or CAcUiDialog, whose maps also route
// WM_ACAD_KEEPFOCUS. It puts HOST_DIALOG_DEFINITIONS ahead of the same exchange and OK code.
#define HEA_HOST_DIALOG_DEFINITIONS(Class, Base) \
    HOST_DIALOG_DEFINITIONS(Class, Base)         \
    HEA_DIALOG_DEFINITIONS(Class, Base)

// CHea01 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea01>& heaTables() {
    // Six fields, A to F, at IDC_EDIT1 to IDC_EDIT6, in pyramid01's order. The final 1 sets
    // repaintAfter to field 1, the B edit; no other dialog in the family sets it.
    static const HeaTables<CHea01> tables{
        1,
        {
            with<&CHea01::m_warnAdvice>(IDC_WARN3),
            with<&CHea01::m_warnProblem>(IDC_WARN2),
            with<&CHea01::m_warnTitle>(IDC_WARN1),
            with<&CHea01::m_btnOK>(IDOK),
            with<&CHea01::m_editF>(IDC_EDIT6),
            with<&CHea01::m_editE>(IDC_EDIT5),
            with<&CHea01::m_editD>(IDC_EDIT4),
            with<&CHea01::m_editC>(IDC_EDIT3),
            with<&CHea01::m_editB>(IDC_EDIT2),
            with<&CHea01::m_editA>(IDC_EDIT1),
            with<&CHea01::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea01::m_A>(IDC_EDIT1),
            with<&CHea01::m_B>(IDC_EDIT2),
            with<&CHea01::m_C>(IDC_EDIT3),
            with<&CHea01::m_D>(IDC_EDIT4),
            with<&CHea01::m_E>(IDC_EDIT5),
            with<&CHea01::m_F>(IDC_EDIT6),
        },
        {value<&CHea01::m_A>(), value<&CHea01::m_B>(), value<&CHea01::m_C>(), value<&CHea01::m_D>(),
         value<&CHea01::m_E>(), value<&CHea01::m_F>()},
        {},
        1};
    return tables;
}

// Based on CDialog, so it takes the plain macro and its map has no WM_ACAD_KEEPFOCUS entry.
HEA_DIALOG_DEFINITIONS(CHea01, CDialog)

BEGIN_MESSAGE_MAP(CHea01, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_EN_CHANGE(IDC_EDIT6, OnEditChange<5>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea01::CHea01(CWnd* pParent) : CDialog(IDD_HEA01, pParent) {
    // The document data behind DocVars is shared by the whole family. Every constructor here
    // zeroes m_accepted, so each dialog starts at 0 whatever an earlier dialog left.
    DocVars.docData().m_accepted = 0;
}

// CHea02 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea02>& heaTables() {
    // Five fields, A, B, C, D, H, at IDC_EDIT1 to IDC_EDIT5, in pyramid02's label order. There are
    // no spare statics and no repaint.
    static const HeaTables<CHea02> tables{
        2,
        {
            with<&CHea02::m_btnOK>(IDOK),
            with<&CHea02::m_warnAdvice>(IDC_WARN3),
            with<&CHea02::m_warnProblem>(IDC_WARN2),
            with<&CHea02::m_warnTitle>(IDC_WARN1),
            with<&CHea02::m_editH>(IDC_EDIT5),
            with<&CHea02::m_editD>(IDC_EDIT4),
            with<&CHea02::m_editC>(IDC_EDIT3),
            with<&CHea02::m_editB>(IDC_EDIT2),
            with<&CHea02::m_editA>(IDC_EDIT1),
            with<&CHea02::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea02::m_A>(IDC_EDIT1),
            with<&CHea02::m_B>(IDC_EDIT2),
            with<&CHea02::m_C>(IDC_EDIT3),
            with<&CHea02::m_D>(IDC_EDIT4),
            with<&CHea02::m_H>(IDC_EDIT5),
        },
        {value<&CHea02::m_A>(), value<&CHea02::m_B>(), value<&CHea02::m_C>(), value<&CHea02::m_D>(),
         value<&CHea02::m_H>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea02, CDialog)

BEGIN_MESSAGE_MAP(CHea02, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea02::CHea02(CWnd* pParent) : CDialog(IDD_HEA02, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea03 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea03>& heaTables() {
    // The values run H, R, N, the order of pyramid03's enum. Swapping them would make the N range
    // rules read R instead.
    static const HeaTables<CHea03> tables{
        3,
        {
            with<&CHea03::m_btnOK>(IDOK),
            with<&CHea03::m_warnAdvice>(IDC_WARN3),
            with<&CHea03::m_warnProblem>(IDC_WARN2),
            with<&CHea03::m_warnTitle>(IDC_WARN1),
            with<&CHea03::m_editN>(IDC_EDIT3),
            with<&CHea03::m_editR>(IDC_EDIT2),
            with<&CHea03::m_editH>(IDC_EDIT1),
            with<&CHea03::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea03::m_H>(IDC_EDIT1),
            with<&CHea03::m_R>(IDC_EDIT2),
            with<&CHea03::m_N>(IDC_EDIT3),
        },
        {value<&CHea03::m_H>(), value<&CHea03::m_R>(), value<&CHea03::m_N>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea03, CDialog)

BEGIN_MESSAGE_MAP(CHea03, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea03::CHea03(CWnd* pParent) : CDialog(IDD_HEA03, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea05 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea05>& heaTables() {
    // Four fields with C at index 2 and H at index 3, matching duct05, where C must be positive
    // and B may be zero.
    static const HeaTables<CHea05> tables{
        5,
        {
            with<&CHea05::m_btnOK>(IDOK),
            with<&CHea05::m_warnAdvice>(IDC_WARN3),
            with<&CHea05::m_warnProblem>(IDC_WARN2),
            with<&CHea05::m_warnTitle>(IDC_WARN1),
            with<&CHea05::m_editH>(IDC_EDIT4),
            with<&CHea05::m_editC>(IDC_EDIT3),
            with<&CHea05::m_editB>(IDC_EDIT2),
            with<&CHea05::m_editA>(IDC_EDIT1),
            with<&CHea05::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea05::m_A>(IDC_EDIT1),
            with<&CHea05::m_B>(IDC_EDIT2),
            with<&CHea05::m_C>(IDC_EDIT3),
            with<&CHea05::m_H>(IDC_EDIT4),
        },
        {value<&CHea05::m_A>(), value<&CHea05::m_B>(), value<&CHea05::m_C>(), value<&CHea05::m_H>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea05, CDialog)

BEGIN_MESSAGE_MAP(CHea05, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea05::CHea05(CWnd* pParent) : CDialog(IDD_HEA05, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea06 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea06>& heaTables() {
    // Same layout as CHea02; duct06's rules match pyramid02's field for field, so both dialogs
    // accept the same values.
    static const HeaTables<CHea06> tables{
        6,
        {
            with<&CHea06::m_btnOK>(IDOK),
            with<&CHea06::m_warnAdvice>(IDC_WARN3),
            with<&CHea06::m_warnProblem>(IDC_WARN2),
            with<&CHea06::m_warnTitle>(IDC_WARN1),
            with<&CHea06::m_editH>(IDC_EDIT5),
            with<&CHea06::m_editD>(IDC_EDIT4),
            with<&CHea06::m_editC>(IDC_EDIT3),
            with<&CHea06::m_editB>(IDC_EDIT2),
            with<&CHea06::m_editA>(IDC_EDIT1),
            with<&CHea06::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea06::m_A>(IDC_EDIT1),
            with<&CHea06::m_B>(IDC_EDIT2),
            with<&CHea06::m_C>(IDC_EDIT3),
            with<&CHea06::m_D>(IDC_EDIT4),
            with<&CHea06::m_H>(IDC_EDIT5),
        },
        {value<&CHea06::m_A>(), value<&CHea06::m_B>(), value<&CHea06::m_C>(), value<&CHea06::m_D>(),
         value<&CHea06::m_H>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea06, CDialog)

BEGIN_MESSAGE_MAP(CHea06, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea06::CHea06(CWnd* pParent) : CDialog(IDD_HEA06, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea07 ----------------------------------------------------------------------------------------------

// The square ducts CHea07 and CHea08 share their anatomy.
template <class Dialog>
HeaTables<Dialog> squareDuctTables(int number) {
    // Returned by value and copied once into each caller's static. Dialog must declare every
    // member named here, or the template fails to compile for it.
    return {number,
            {
                with<&Dialog::m_btnOK>(IDOK),
                with<&Dialog::m_warnAdvice>(IDC_WARN3),
                with<&Dialog::m_warnProblem>(IDC_WARN2),
                with<&Dialog::m_warnTitle>(IDC_WARN1),
                with<&Dialog::m_editH>(IDC_EDIT3),
                with<&Dialog::m_editB>(IDC_EDIT2),
                with<&Dialog::m_editA>(IDC_EDIT1),
                with<&Dialog::m_fileName>(IDC_EDIT_FILENAME),
                with<&Dialog::m_A>(IDC_EDIT1),
                with<&Dialog::m_B>(IDC_EDIT2),
                with<&Dialog::m_H>(IDC_EDIT3),
            },
            {value<&Dialog::m_A>(), value<&Dialog::m_B>(), value<&Dialog::m_H>()},
            {}};
}

template <>
const HeaTables<CHea07>& heaTables() {
    // Built from the shared template on the first call, with number 7 selecting ductABH.
    static const HeaTables<CHea07> tables = squareDuctTables<CHea07>(7);
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea07, CDialog)

BEGIN_MESSAGE_MAP(CHea07, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea07::CHea07(CWnd* pParent) : CDialog(IDD_HEA07, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea08 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea08>& heaTables() {
    // Number 8 also selects ductABH, so CHea07 and CHea08 check alike.
    static const HeaTables<CHea08> tables = squareDuctTables<CHea08>(8);
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea08, CDialog)

BEGIN_MESSAGE_MAP(CHea08, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea08::CHea08(CWnd* pParent) : CDialog(IDD_HEA08, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea09 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea09>& heaTables() {
    // Same layout as CHea02, but duct09 requires all five fields positive, so a zero C or D fails
    // here.
    static const HeaTables<CHea09> tables{
        9,
        {
            with<&CHea09::m_btnOK>(IDOK),
            with<&CHea09::m_warnAdvice>(IDC_WARN3),
            with<&CHea09::m_warnProblem>(IDC_WARN2),
            with<&CHea09::m_warnTitle>(IDC_WARN1),
            with<&CHea09::m_editH>(IDC_EDIT5),
            with<&CHea09::m_editD>(IDC_EDIT4),
            with<&CHea09::m_editC>(IDC_EDIT3),
            with<&CHea09::m_editB>(IDC_EDIT2),
            with<&CHea09::m_editA>(IDC_EDIT1),
            with<&CHea09::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea09::m_A>(IDC_EDIT1),
            with<&CHea09::m_B>(IDC_EDIT2),
            with<&CHea09::m_C>(IDC_EDIT3),
            with<&CHea09::m_D>(IDC_EDIT4),
            with<&CHea09::m_H>(IDC_EDIT5),
        },
        {value<&CHea09::m_A>(), value<&CHea09::m_B>(), value<&CHea09::m_C>(), value<&CHea09::m_D>(),
         value<&CHea09::m_H>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea09, CDialog)

BEGIN_MESSAGE_MAP(CHea09, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea09::CHea09(CWnd* pParent) : CDialog(IDD_HEA09, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea10 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea10>& heaTables() {
    // The exchange binds m_H before m_D, but the values list keeps H last, as the seventh field at
    // IDC_EDIT7, where duct10's enum reads it.
    static const HeaTables<CHea10> tables{
        10,
        {
            with<&CHea10::m_btnOK>(IDOK),
            with<&CHea10::m_warnAdvice>(IDC_WARN3),
            with<&CHea10::m_warnProblem>(IDC_WARN2),
            with<&CHea10::m_warnTitle>(IDC_WARN1),
            with<&CHea10::m_editH>(IDC_EDIT7),
            with<&CHea10::m_editF>(IDC_EDIT6),
            with<&CHea10::m_editE>(IDC_EDIT5),
            with<&CHea10::m_editD>(IDC_EDIT4),
            with<&CHea10::m_editC>(IDC_EDIT3),
            with<&CHea10::m_editB>(IDC_EDIT2),
            with<&CHea10::m_editA>(IDC_EDIT1),
            with<&CHea10::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea10::m_A>(IDC_EDIT1),
            with<&CHea10::m_B>(IDC_EDIT2),
            with<&CHea10::m_C>(IDC_EDIT3),
            with<&CHea10::m_H>(IDC_EDIT7),
            with<&CHea10::m_D>(IDC_EDIT4),
            with<&CHea10::m_E>(IDC_EDIT5),
            with<&CHea10::m_F>(IDC_EDIT6),
        },
        {value<&CHea10::m_A>(), value<&CHea10::m_B>(), value<&CHea10::m_C>(), value<&CHea10::m_D>(),
         value<&CHea10::m_E>(), value<&CHea10::m_F>(), value<&CHea10::m_H>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea10, CDialog)

BEGIN_MESSAGE_MAP(CHea10, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_EN_CHANGE(IDC_EDIT6, OnEditChange<5>)
ON_EN_CHANGE(IDC_EDIT7, OnEditChange<6>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea10::CHea10(CWnd* pParent) : CDialog(IDD_HEA10, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea11 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea11>& heaTables() {
    // The warning advice is exchanged before OK here. The values end with H at index 2 and H1 at
    // index 3, the last two as obliqueCut requires.
    static const HeaTables<CHea11> tables{
        11,
        {
            with<&CHea11::m_warnAdvice>(IDC_WARN3),
            with<&CHea11::m_btnOK>(IDOK),
            with<&CHea11::m_warnProblem>(IDC_WARN2),
            with<&CHea11::m_warnTitle>(IDC_WARN1),
            with<&CHea11::m_editH1>(IDC_EDIT4),
            with<&CHea11::m_editH>(IDC_EDIT3),
            with<&CHea11::m_editB>(IDC_EDIT2),
            with<&CHea11::m_editA>(IDC_EDIT1),
            with<&CHea11::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea11::m_A>(IDC_EDIT1),
            with<&CHea11::m_B>(IDC_EDIT2),
            with<&CHea11::m_H>(IDC_EDIT3),
            with<&CHea11::m_H1>(IDC_EDIT4),
        },
        {value<&CHea11::m_A>(), value<&CHea11::m_B>(), value<&CHea11::m_H>(), value<&CHea11::m_H1>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea11, CDialog)

BEGIN_MESSAGE_MAP(CHea11, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea11::CHea11(CWnd* pParent) : CDialog(IDD_HEA11, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea12 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea12>& heaTables() {
    // Same fields as CHea11 and the same obliqueCut labels, so both dialogs bound H1 by H alike.
    static const HeaTables<CHea12> tables{
        12,
        {
            with<&CHea12::m_btnOK>(IDOK),
            with<&CHea12::m_warnAdvice>(IDC_WARN3),
            with<&CHea12::m_warnProblem>(IDC_WARN2),
            with<&CHea12::m_warnTitle>(IDC_WARN1),
            with<&CHea12::m_editH1>(IDC_EDIT4),
            with<&CHea12::m_editH>(IDC_EDIT3),
            with<&CHea12::m_editB>(IDC_EDIT2),
            with<&CHea12::m_editA>(IDC_EDIT1),
            with<&CHea12::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea12::m_A>(IDC_EDIT1),
            with<&CHea12::m_B>(IDC_EDIT2),
            with<&CHea12::m_H>(IDC_EDIT3),
            with<&CHea12::m_H1>(IDC_EDIT4),
        },
        {value<&CHea12::m_A>(), value<&CHea12::m_B>(), value<&CHea12::m_H>(), value<&CHea12::m_H1>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea12, CDialog)

BEGIN_MESSAGE_MAP(CHea12, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea12::CHea12(CWnd* pParent) : CDialog(IDD_HEA12, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea13 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea13>& heaTables() {
    // The three warning lines sit one id higher here, IDC_WARN2 to IDC_WARN4. The values end with
    // H and H1 at indices 4 and 5, as obliqueCut computes for six labels.
    static const HeaTables<CHea13> tables{
        13,
        {
            with<&CHea13::m_btnOK>(IDOK),
            with<&CHea13::m_warnAdvice>(IDC_WARN4),
            with<&CHea13::m_warnProblem>(IDC_WARN3),
            with<&CHea13::m_warnTitle>(IDC_WARN2),
            with<&CHea13::m_editH1>(IDC_EDIT6),
            with<&CHea13::m_editH>(IDC_EDIT5),
            with<&CHea13::m_editD>(IDC_EDIT4),
            with<&CHea13::m_editC>(IDC_EDIT3),
            with<&CHea13::m_editB>(IDC_EDIT2),
            with<&CHea13::m_editA>(IDC_EDIT1),
            with<&CHea13::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea13::m_A>(IDC_EDIT1),
            with<&CHea13::m_B>(IDC_EDIT2),
            with<&CHea13::m_C>(IDC_EDIT3),
            with<&CHea13::m_D>(IDC_EDIT4),
            with<&CHea13::m_H>(IDC_EDIT5),
            with<&CHea13::m_H1>(IDC_EDIT6),
        },
        {value<&CHea13::m_A>(), value<&CHea13::m_B>(), value<&CHea13::m_C>(), value<&CHea13::m_D>(),
         value<&CHea13::m_H>(), value<&CHea13::m_H1>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea13, CDialog)

BEGIN_MESSAGE_MAP(CHea13, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_EN_CHANGE(IDC_EDIT6, OnEditChange<5>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea13::CHea13(CWnd* pParent) : CDialog(IDD_HEA13, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea14 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea14>& heaTables() {
    // The exchange interleaves edits and statics in the class's own order. The values still run A,
    // B, H, H1, so mouth14's gap rules read H at 2 and H1 at 3. The two extra statics are listed
    // as spare, in id order.
    static const HeaTables<CHea14> tables{
        14,
        {
            with<&CHea14::m_editA>(IDC_EDIT1),
            with<&CHea14::m_warnSpare221>(IDC_WARN5),
            with<&CHea14::m_warnSpare220>(IDC_WARN4),
            with<&CHea14::m_editB>(IDC_EDIT2),
            with<&CHea14::m_warnProblem>(IDC_WARN2),
            with<&CHea14::m_warnAdvice>(IDC_WARN3),
            with<&CHea14::m_warnTitle>(IDC_WARN1),
            with<&CHea14::m_editH1>(IDC_EDIT4),
            with<&CHea14::m_editH>(IDC_EDIT3),
            with<&CHea14::m_btnOK>(IDOK),
            with<&CHea14::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea14::m_B>(IDC_EDIT2),
            with<&CHea14::m_A>(IDC_EDIT1),
            with<&CHea14::m_H>(IDC_EDIT3),
            with<&CHea14::m_H1>(IDC_EDIT4),
        },
        {value<&CHea14::m_A>(), value<&CHea14::m_B>(), value<&CHea14::m_H>(), value<&CHea14::m_H1>()},
        {IDC_WARN4, IDC_WARN5}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea14, CDialog)

BEGIN_MESSAGE_MAP(CHea14, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea14::CHea14(CWnd* pParent) : CDialog(IDD_HEA14, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea15 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea15>& heaTables() {
    // One spare static, IDC_WARN4. The values A, B, H feed connector15, whose ratio rules take H
    // at index 2 and B at index 1.
    static const HeaTables<CHea15> tables{
        15,
        {
            with<&CHea15::m_btnOK>(IDOK),
            with<&CHea15::m_editH>(IDC_EDIT3),
            with<&CHea15::m_editB>(IDC_EDIT2),
            with<&CHea15::m_editA>(IDC_EDIT1),
            with<&CHea15::m_warnSpare220>(IDC_WARN4),
            with<&CHea15::m_warnAdvice>(IDC_WARN3),
            with<&CHea15::m_warnProblem>(IDC_WARN2),
            with<&CHea15::m_warnTitle>(IDC_WARN1),
            with<&CHea15::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea15::m_A>(IDC_EDIT1),
            with<&CHea15::m_B>(IDC_EDIT2),
            with<&CHea15::m_H>(IDC_EDIT3),
        },
        {value<&CHea15::m_A>(), value<&CHea15::m_B>(), value<&CHea15::m_H>()},
        {IDC_WARN4}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea15, CDialog)

BEGIN_MESSAGE_MAP(CHea15, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea15::CHea15(CWnd* pParent) : CDialog(IDD_HEA15, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea16 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea16>& heaTables() {
    // C and D, at indices 2 and 3, have handlers with no rule of their own in connector16, so
    // their edits fall back to its message naming A, B or H.
    static const HeaTables<CHea16> tables{
        16,
        {
            with<&CHea16::m_warnProblem>(IDC_WARN2),
            with<&CHea16::m_btnOK>(IDOK),
            with<&CHea16::m_warnAdvice>(IDC_WARN3),
            with<&CHea16::m_warnTitle>(IDC_WARN1),
            with<&CHea16::m_editH>(IDC_EDIT5),
            with<&CHea16::m_editD>(IDC_EDIT4),
            with<&CHea16::m_editC>(IDC_EDIT3),
            with<&CHea16::m_editB>(IDC_EDIT2),
            with<&CHea16::m_editA>(IDC_EDIT1),
            with<&CHea16::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea16::m_A>(IDC_EDIT1),
            with<&CHea16::m_B>(IDC_EDIT2),
            with<&CHea16::m_C>(IDC_EDIT3),
            with<&CHea16::m_D>(IDC_EDIT4),
            with<&CHea16::m_H>(IDC_EDIT5),
        },
        {value<&CHea16::m_A>(), value<&CHea16::m_B>(), value<&CHea16::m_C>(), value<&CHea16::m_D>(),
         value<&CHea16::m_H>()},
        {}};
    return tables;
}

HEA_DIALOG_DEFINITIONS(CHea16, CDialog)

BEGIN_MESSAGE_MAP(CHea16, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea16::CHea16(CWnd* pParent) : CDialog(IDD_HEA16, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea17 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea17>& heaTables() {
    // Two spare statics, as in CHea14. Every edit rechecks 1.1B in connector17, so the values must
    // keep A at 0, B at 1 and H at 4.
    static const HeaTables<CHea17> tables{
        17,
        {
            with<&CHea17::m_editD>(IDC_EDIT4),
            with<&CHea17::m_editH>(IDC_EDIT5),
            with<&CHea17::m_editC>(IDC_EDIT3),
            with<&CHea17::m_editB>(IDC_EDIT2),
            with<&CHea17::m_editA>(IDC_EDIT1),
            with<&CHea17::m_btnOK>(IDOK),
            with<&CHea17::m_warnSpare221>(IDC_WARN5),
            with<&CHea17::m_warnSpare220>(IDC_WARN4),
            with<&CHea17::m_warnAdvice>(IDC_WARN3),
            with<&CHea17::m_warnProblem>(IDC_WARN2),
            with<&CHea17::m_warnTitle>(IDC_WARN1),
            with<&CHea17::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea17::m_A>(IDC_EDIT1),
            with<&CHea17::m_B>(IDC_EDIT2),
            with<&CHea17::m_C>(IDC_EDIT3),
            with<&CHea17::m_D>(IDC_EDIT4),
            with<&CHea17::m_H>(IDC_EDIT5),
        },
        {value<&CHea17::m_A>(), value<&CHea17::m_B>(), value<&CHea17::m_C>(), value<&CHea17::m_D>(),
         value<&CHea17::m_H>()},
        {IDC_WARN4, IDC_WARN5}};
    return tables;
}

// In its map IDC_EDIT5 comes before IDC_EDIT4. MFC matches entries by control id, so each edit
// still reaches its own index.
HEA_DIALOG_DEFINITIONS(CHea17, CDialog)

BEGIN_MESSAGE_MAP(CHea17, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea17::CHea17(CWnd* pParent) : CDialog(IDD_HEA17, pParent) {
    DocVars.docData().m_accepted = 0;
}

// CHea18 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea18>& heaTables() {
    // The exchange pairs each value member with its edit control in field order, then the warnings
    // and OK. Fx and Fy, at indices 5 and 6, have empty rule lists in taper18.
    static const HeaTables<CHea18> tables{
        18,
        {
            with<&CHea18::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea18::m_A>(IDC_EDIT1),
            with<&CHea18::m_editA>(IDC_EDIT1),
            with<&CHea18::m_editB>(IDC_EDIT2),
            with<&CHea18::m_B>(IDC_EDIT2),
            with<&CHea18::m_editC>(IDC_EDIT3),
            with<&CHea18::m_C>(IDC_EDIT3),
            with<&CHea18::m_editD>(IDC_EDIT4),
            with<&CHea18::m_D>(IDC_EDIT4),
            with<&CHea18::m_editH>(IDC_EDIT5),
            with<&CHea18::m_H>(IDC_EDIT5),
            with<&CHea18::m_editFx>(IDC_EDIT6),
            with<&CHea18::m_Fx>(IDC_EDIT6),
            with<&CHea18::m_editFy>(IDC_EDIT7),
            with<&CHea18::m_Fy>(IDC_EDIT7),
            with<&CHea18::m_warnTitle>(IDC_WARN1),
            with<&CHea18::m_warnProblem>(IDC_WARN2),
            with<&CHea18::m_warnAdvice>(IDC_WARN3),
            with<&CHea18::m_btnOK>(IDOK),
        },
        {value<&CHea18::m_A>(), value<&CHea18::m_B>(), value<&CHea18::m_C>(), value<&CHea18::m_D>(),
         value<&CHea18::m_H>(), value<&CHea18::m_Fx>(), value<&CHea18::m_Fy>()},
        {}};
    return tables;
}

// A CAdUiBaseDialog, so it uses the host macro, and its map routes WM_ACAD_KEEPFOCUS to
// OnAcadKeepFocus.
HEA_HOST_DIALOG_DEFINITIONS(CHea18, CAdUiBaseDialog)

BEGIN_MESSAGE_MAP(CHea18, CAdUiBaseDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_EN_CHANGE(IDC_EDIT6, OnEditChange<5>)
ON_EN_CHANGE(IDC_EDIT7, OnEditChange<6>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

// Unlike the rest of the family, presets the same defaults that its command stores afterwards.
CHea18::CHea18(CWnd* pParent, HINSTANCE hInstance)
    : CAdUiBaseDialog(IDD_HEA18, pParent, hInstance),
      m_A(30),
      m_B(60),
      m_C(30),
      m_D(20),
      m_H(80),
      m_Fx(10),
      m_Fy(10) {
    // These defaults pass taper18's four positive tests on A to D.
    DocVars.docData().m_accepted = 0;
}

// CHea19 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea19>& heaTables() {
    // β is field 2, bound through m_beta. cut19's angle rules read it beside B at index 1 and H at
    // index 3.
    static const HeaTables<CHea19> tables{
        19,
        {
            with<&CHea19::m_warnAdvice>(IDC_WARN3),
            with<&CHea19::m_btnOK>(IDOK),
            with<&CHea19::m_warnProblem>(IDC_WARN2),
            with<&CHea19::m_warnTitle>(IDC_WARN1),
            with<&CHea19::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea19::m_editA>(IDC_EDIT1),
            with<&CHea19::m_A>(IDC_EDIT1),
            with<&CHea19::m_editB>(IDC_EDIT2),
            with<&CHea19::m_B>(IDC_EDIT2),
            with<&CHea19::m_editBeta>(IDC_EDIT3),
            with<&CHea19::m_beta>(IDC_EDIT3),
            with<&CHea19::m_editH>(IDC_EDIT4),
            with<&CHea19::m_H>(IDC_EDIT4),
        },
        {value<&CHea19::m_A>(), value<&CHea19::m_B>(), value<&CHea19::m_beta>(), value<&CHea19::m_H>()},
        {}};
    return tables;
}

// A CAcUiDialog; its constructor passes the resource instance on to the base together with the
// dialog id.
HEA_HOST_DIALOG_DEFINITIONS(CHea19, CAcUiDialog)

BEGIN_MESSAGE_MAP(CHea19, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea19::CHea19(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(IDD_HEA19, pParent, hInstance) {
    DocVars.docData().m_accepted = 0;
}

// CHea20 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea20>& heaTables() {
    // Same layout as CHea19. Only cut20's ordered checks differ: each edit runs every field's
    // rule, its own first.
    static const HeaTables<CHea20> tables{
        20,
        {
            with<&CHea20::m_btnOK>(IDOK),
            with<&CHea20::m_warnAdvice>(IDC_WARN3),
            with<&CHea20::m_warnProblem>(IDC_WARN2),
            with<&CHea20::m_warnTitle>(IDC_WARN1),
            with<&CHea20::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea20::m_editA>(IDC_EDIT1),
            with<&CHea20::m_A>(IDC_EDIT1),
            with<&CHea20::m_editB>(IDC_EDIT2),
            with<&CHea20::m_B>(IDC_EDIT2),
            with<&CHea20::m_editBeta>(IDC_EDIT3),
            with<&CHea20::m_beta>(IDC_EDIT3),
            with<&CHea20::m_editH>(IDC_EDIT4),
            with<&CHea20::m_H>(IDC_EDIT4),
        },
        {value<&CHea20::m_A>(), value<&CHea20::m_B>(), value<&CHea20::m_beta>(), value<&CHea20::m_H>()},
        {}};
    return tables;
}

// In its map IDC_EDIT4 comes before IDC_EDIT3. MFC finds entries by id, so the β edit still
// reaches field 2 and H still reaches field 3.
HEA_HOST_DIALOG_DEFINITIONS(CHea20, CAcUiDialog)

BEGIN_MESSAGE_MAP(CHea20, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea20::CHea20(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(IDD_HEA20, pParent, hInstance) {
    DocVars.docData().m_accepted = 0;
}

// CHea21 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea21>& heaTables() {
    // Seven fields, with H1 at IDC_EDIT6 (index 5) and H at IDC_EDIT7 (index 6), the indices
    // buildAll passes to elbowLike.
    static const HeaTables<CHea21> tables{
        21,
        {
            with<&CHea21::m_btnOK>(IDOK),
            with<&CHea21::m_warnAdvice>(IDC_WARN3),
            with<&CHea21::m_warnProblem>(IDC_WARN2),
            with<&CHea21::m_warnTitle>(IDC_WARN1),
            with<&CHea21::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea21::m_editA>(IDC_EDIT1),
            with<&CHea21::m_A>(IDC_EDIT1),
            with<&CHea21::m_editB>(IDC_EDIT2),
            with<&CHea21::m_B>(IDC_EDIT2),
            with<&CHea21::m_editC>(IDC_EDIT3),
            with<&CHea21::m_C>(IDC_EDIT3),
            with<&CHea21::m_editD>(IDC_EDIT4),
            with<&CHea21::m_D>(IDC_EDIT4),
            with<&CHea21::m_editE>(IDC_EDIT5),
            with<&CHea21::m_E>(IDC_EDIT5),
            with<&CHea21::m_editH1>(IDC_EDIT6),
            with<&CHea21::m_H1>(IDC_EDIT6),
            with<&CHea21::m_editH>(IDC_EDIT7),
            with<&CHea21::m_H>(IDC_EDIT7),
        },
        {value<&CHea21::m_A>(), value<&CHea21::m_B>(), value<&CHea21::m_C>(), value<&CHea21::m_D>(),
         value<&CHea21::m_E>(), value<&CHea21::m_H1>(), value<&CHea21::m_H>()},
        {}};
    return tables;
}

HEA_HOST_DIALOG_DEFINITIONS(CHea21, CAcUiDialog)

BEGIN_MESSAGE_MAP(CHea21, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_EN_CHANGE(IDC_EDIT6, OnEditChange<5>)
ON_EN_CHANGE(IDC_EDIT7, OnEditChange<6>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea21::CHea21(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(IDD_HEA21, pParent, hInstance) {
    DocVars.docData().m_accepted = 0;
}

// CHea22 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea22>& heaTables() {
    // Four fields A, B, C, H. branch's C rule reads B at index 1 and C at index 2.
    static const HeaTables<CHea22> tables{
        22,
        {
            with<&CHea22::m_warnAdvice>(IDC_WARN3),
            with<&CHea22::m_btnOK>(IDOK),
            with<&CHea22::m_warnProblem>(IDC_WARN2),
            with<&CHea22::m_warnTitle>(IDC_WARN1),
            with<&CHea22::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea22::m_editA>(IDC_EDIT1),
            with<&CHea22::m_A>(IDC_EDIT1),
            with<&CHea22::m_editB>(IDC_EDIT2),
            with<&CHea22::m_B>(IDC_EDIT2),
            with<&CHea22::m_editC>(IDC_EDIT3),
            with<&CHea22::m_C>(IDC_EDIT3),
            with<&CHea22::m_editH>(IDC_EDIT4),
            with<&CHea22::m_H>(IDC_EDIT4),
        },
        {value<&CHea22::m_A>(), value<&CHea22::m_B>(), value<&CHea22::m_C>(), value<&CHea22::m_H>()},
        {}};
    return tables;
}

HEA_HOST_DIALOG_DEFINITIONS(CHea22, CAcUiDialog)

BEGIN_MESSAGE_MAP(CHea22, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea22::CHea22(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(IDD_HEA22, pParent, hInstance) {
    DocVars.docData().m_accepted = 0;
}

// CHea23 ----------------------------------------------------------------------------------------------

// The Y pipe CHea23 and the five-way pipe CHea24 share their anatomy.
template <class Dialog>
HeaTables<Dialog> branchTables(int number) {
    // The same layout as CHea22's hand-written table. All three dialogs use branch's checks and
    // are keyed by their own numbers.
    return {number,
            {
                with<&Dialog::m_btnOK>(IDOK),
                with<&Dialog::m_warnAdvice>(IDC_WARN3),
                with<&Dialog::m_warnProblem>(IDC_WARN2),
                with<&Dialog::m_warnTitle>(IDC_WARN1),
                with<&Dialog::m_fileName>(IDC_EDIT_FILENAME),
                with<&Dialog::m_editA>(IDC_EDIT1),
                with<&Dialog::m_A>(IDC_EDIT1),
                with<&Dialog::m_editB>(IDC_EDIT2),
                with<&Dialog::m_B>(IDC_EDIT2),
                with<&Dialog::m_editC>(IDC_EDIT3),
                with<&Dialog::m_C>(IDC_EDIT3),
                with<&Dialog::m_editH>(IDC_EDIT4),
                with<&Dialog::m_H>(IDC_EDIT4),
            },
            {value<&Dialog::m_A>(), value<&Dialog::m_B>(), value<&Dialog::m_C>(), value<&Dialog::m_H>()},
            {}};
}

template <>
const HeaTables<CHea23>& heaTables() {
    // Number 23 selects a branch entry in heaChecks.
    static const HeaTables<CHea23> tables = branchTables<CHea23>(23);
    return tables;
}

HEA_HOST_DIALOG_DEFINITIONS(CHea23, CAcUiDialog)

BEGIN_MESSAGE_MAP(CHea23, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea23::CHea23(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(IDD_HEA23, pParent, hInstance) {
    DocVars.docData().m_accepted = 0;
}

// CHea24 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea24>& heaTables() {
    // Number 24 selects another branch entry, so this dialog checks exactly as CHea23 does.
    static const HeaTables<CHea24> tables = branchTables<CHea24>(24);
    return tables;
}

HEA_HOST_DIALOG_DEFINITIONS(CHea24, CAcUiDialog)

BEGIN_MESSAGE_MAP(CHea24, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea24::CHea24(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(IDD_HEA24, pParent, hInstance) {
    DocVars.docData().m_accepted = 0;
}

// CHea25 ----------------------------------------------------------------------------------------------

template <>
const HeaTables<CHea25>& heaTables() {
    // Nine fields. F and G, at IDC_EDIT6 and IDC_EDIT7, are exchanged and mapped, but their
    // handlers are std::nullopt, so HeaCheck returns at once for them. H2 sits at index 8, where
    // elbowLike's last test reads it.
    static const HeaTables<CHea25> tables{
        25,
        {
            with<&CHea25::m_btnOK>(IDOK),
            with<&CHea25::m_warnAdvice>(IDC_WARN3),
            with<&CHea25::m_warnProblem>(IDC_WARN2),
            with<&CHea25::m_warnTitle>(IDC_WARN1),
            with<&CHea25::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHea25::m_A>(IDC_EDIT1),
            with<&CHea25::m_editA>(IDC_EDIT1),
            with<&CHea25::m_B>(IDC_EDIT2),
            with<&CHea25::m_editB>(IDC_EDIT2),
            with<&CHea25::m_C>(IDC_EDIT3),
            with<&CHea25::m_editC>(IDC_EDIT3),
            with<&CHea25::m_D>(IDC_EDIT4),
            with<&CHea25::m_editD>(IDC_EDIT4),
            with<&CHea25::m_E>(IDC_EDIT5),
            with<&CHea25::m_editE>(IDC_EDIT5),
            with<&CHea25::m_F>(IDC_EDIT6),
            with<&CHea25::m_editF>(IDC_EDIT6),
            with<&CHea25::m_G>(IDC_EDIT7),
            with<&CHea25::m_editG>(IDC_EDIT7),
            with<&CHea25::m_H1>(IDC_EDIT8),
            with<&CHea25::m_editH1>(IDC_EDIT8),
            with<&CHea25::m_H2>(IDC_EDIT9),
            with<&CHea25::m_editH2>(IDC_EDIT9),
        },
        {value<&CHea25::m_A>(), value<&CHea25::m_B>(), value<&CHea25::m_C>(), value<&CHea25::m_D>(),
         value<&CHea25::m_E>(), value<&CHea25::m_F>(), value<&CHea25::m_G>(), value<&CHea25::m_H1>(),
         value<&CHea25::m_H2>()},
        {}};
    return tables;
}

// Unlike CHea21, a plain CDialog, so its map has no WM_ACAD_KEEPFOCUS entry.
HEA_DIALOG_DEFINITIONS(CHea25, CDialog)

BEGIN_MESSAGE_MAP(CHea25, CDialog)
ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
ON_EN_CHANGE(IDC_EDIT6, OnEditChange<5>)
ON_EN_CHANGE(IDC_EDIT7, OnEditChange<6>)
ON_EN_CHANGE(IDC_EDIT8, OnEditChange<7>)
ON_EN_CHANGE(IDC_EDIT9, OnEditChange<8>)
ON_BN_CLICKED(IDOK, OnOK)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CHea25::CHea25(CWnd* pParent) : CDialog(IDD_HEA25, pParent) {
    // Zeroes m_accepted like every constructor in the family, but takes no resource instance.
    DocVars.docData().m_accepted = 0;
}
