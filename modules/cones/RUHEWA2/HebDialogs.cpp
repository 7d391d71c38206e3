// The cone and transition dialogs' tables and message maps, and the family's shared code: OK disabled at
// every activation change, the list's check.
#include "HebDialogs.h"

#include <vector>

#include "framework/DivisionChecks.h"
#include "framework/DialogMacros.h"

using fieldchecks::Cross;
using fieldchecks::divisionDialogChecks;
using paramdlg::selection;
using paramdlg::value;
using paramdlg::with;

// Each dialog's tables hold its dimensions in edit order and then the list's index as its values, and one
// check per edit, in edit order, then the list's.
#define HEB_DIALOG_DEFINITIONS(Class, templateId)                               \
    HOST_PARAMETER_DIALOG_DEFINITIONS(Class, templateId)                        \
    /* Whatever the activation does, OK waits for the next passing check. */    \
    void Class::OnActivate(UINT state, CWnd* other, BOOL minimized) {           \
        CAcUiDialog::OnActivate(state, other, minimized);                       \
        m_btnOK.EnableWindow(FALSE);                                            \
    }                                                                           \
    void Class::OnComboSelChange() {                                            \
        paramdlg::RunCheck(*this, paramdlg::tables<Class>().checks.size() - 1); \
    }

// What every dialog of the family maps; the edits and the list follow.
#define BEGIN_HEB_MESSAGE_MAP(Class)               \
    BEGIN_MESSAGE_MAP(Class, CAcUiDialog)          \
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus) \
    ON_WM_ACTIVATE()                               \
    ON_BN_CLICKED(IDOK, OnOK)

// CHeb01 ----------------------------------------------------------------------------------------------

template <>
const paramdlg::Tables<CHeb01>& paramdlg::tables() {
    // Bindings follow CHeb01's member order. The list id 203 equals IDC_EDIT4's, which this
    // three-edit dialog lacks; four-edit dialogs use 204 and CHeb02's five edits use 205. With
    // three edit names, OnEditChange<0..2> run the edits' checks and OnComboSelChange runs index
    // checks.size() − 1 = 3.
    static const Tables<CHeb01> tables{
        {
            selection<&CHeb01::m_divisionIndex>(IDC_DIVISION203),
            with<&CHeb01::m_R>(IDC_EDIT1),
            with<&CHeb01::m_R1>(IDC_EDIT2),
            with<&CHeb01::m_H>(IDC_EDIT3),
            with<&CHeb01::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHeb01::m_btnOK>(IDOK),
            with<&CHeb01::m_warnTitle>(IDC_WARN1),
            with<&CHeb01::m_warnProblem>(IDC_WARN2),
            with<&CHeb01::m_warnAdvice>(IDC_WARN3),
        },
        {value<&CHeb01::m_R>(), value<&CHeb01::m_R1>(), value<&CHeb01::m_H>(),
         value<&CHeb01::m_divisionIndex>()},
        divisionDialogChecks({{"R", "R1", "H"}}),
    };
    // The static is built on the first call and the same object is returned afterwards, so the
    // tables must not depend on any one dialog's state.
    return tables;
}

// The message map must route IDC_EDITn to OnEditChange<n − 1>, and route the list's change from
// the same IDC_DIVISION203 the table binds. A mismatched id leaves that check unrun.
HEB_DIALOG_DEFINITIONS(CHeb01, IDD_HEB01)

// clang-format off
BEGIN_HEB_MESSAGE_MAP(CHeb01)
    ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
    ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
    ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
    ON_CBN_SELCHANGE(IDC_DIVISION203, OnComboSelChange)
END_MESSAGE_MAP()
// clang-format on

// CHeb02 ----------------------------------------------------------------------------------------------

template <>
const paramdlg::Tables<CHeb02>& paramdlg::tables() {
    // X and Y are the fourth and fifth values (indices 3 and 4). Only this dialog fills
    // divisionDialogChecks' second group, with those indices.
    enum { X = 3, Y = 4 };
    // IDC_DIVISION205 shares 205 with IDC_WARN1, so these warnings bind IDC_HEB02_WARN1 to 3 (206,
    // 207, 209), which avoid both 205 and the file name's 208.
    static const Tables<CHeb02> tables{
        {
            selection<&CHeb02::m_divisionIndex>(IDC_DIVISION205),
            with<&CHeb02::m_R>(IDC_EDIT1),
            with<&CHeb02::m_R1>(IDC_EDIT2),
            with<&CHeb02::m_H>(IDC_EDIT3),
            with<&CHeb02::m_X>(IDC_EDIT4),
            with<&CHeb02::m_Y>(IDC_EDIT5),
            with<&CHeb02::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHeb02::m_warnTitle>(IDC_HEB02_WARN1),
            with<&CHeb02::m_warnProblem>(IDC_HEB02_WARN2),
            with<&CHeb02::m_warnAdvice>(IDC_HEB02_WARN3),
            with<&CHeb02::m_btnOK>(IDOK),
        },
        {value<&CHeb02::m_R>(), value<&CHeb02::m_R1>(), value<&CHeb02::m_H>(), value<&CHeb02::m_X>(),
         value<&CHeb02::m_Y>(), value<&CHeb02::m_divisionIndex>()},
        divisionDialogChecks({{"R", "R1", "H", "X", "Y"}, {X, Y}}),
    };
    return tables;
}

// Five edits take OnEditChange<0> to <4>, and the list's check is the sixth, index 5.
HEB_DIALOG_DEFINITIONS(CHeb02, IDD_HEB02)

// clang-format off
BEGIN_HEB_MESSAGE_MAP(CHeb02)
    ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
    ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
    ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
    ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
    ON_EN_CHANGE(IDC_EDIT5, OnEditChange<4>)
    ON_CBN_SELCHANGE(IDC_DIVISION205, OnComboSelChange)
END_MESSAGE_MAP()
// clang-format on

// CHeb03 ----------------------------------------------------------------------------------------------

// The side opening must stand beside the bottom one (L > R) and above the base (H > R1); the handlers of
// H and L both tell both.
template <>
const paramdlg::Tables<CHeb03>& paramdlg::tables() {
    // The lambda, run at once, keeps the field enum and the Cross checks local to the one-time
    // construction.
    static const Tables<CHeb03> tables = [] {
        // The enum follows the value list R, R1, H, L, not the binding order where H comes last.
        // The message map also uses these positions, so edit 3 (H) runs check 2 and edit 4 (L)
        // runs check 3.
        enum { R, R1, H, L };
        // A Cross's predicate returns true when the values are refused, and each listed field
        // gives the problem and advice its handler shows. The command's defaults R = 50, L = 60
        // pass; L = 50 gives 50 <= 50 and is refused, since equality counts.
        const Cross besideBottom{[](const fieldchecks::Values& v) { return v[L] <= v[R]; },
                                 {{H, {"L不能小于等于R", "请调整L"}}, {L, {"L不能小于等于R", "请调整L"}}}};
        // The defaults H = 40, R1 = 30 pass; H = 30 would be refused.
        const Cross aboveBase{[](const fieldchecks::Values& v) { return v[H] <= v[R1]; },
                              {{H, {"H不能小于等于R1", "请调整H"}}, {L, {"H不能小于等于R1", "请调整H"}}}};
        // The cross checks go in the third group; the second stays empty here, as in every dialog
        // except CHeb02.
        return Tables<CHeb03>{
            {
                selection<&CHeb03::m_divisionIndex>(IDC_DIVISION204),
                with<&CHeb03::m_R>(IDC_EDIT1),
                with<&CHeb03::m_R1>(IDC_EDIT2),
                with<&CHeb03::m_L>(IDC_EDIT4),
                with<&CHeb03::m_fileName>(IDC_EDIT_FILENAME),
                with<&CHeb03::m_btnOK>(IDOK),
                with<&CHeb03::m_warnTitle>(IDC_WARN1),
                with<&CHeb03::m_warnProblem>(IDC_WARN2),
                with<&CHeb03::m_warnAdvice>(IDC_WARN3),
                with<&CHeb03::m_H>(IDC_EDIT3),
            },
            {value<&CHeb03::m_R>(), value<&CHeb03::m_R1>(), value<&CHeb03::m_H>(), value<&CHeb03::m_L>(),
             value<&CHeb03::m_divisionIndex>()},
            divisionDialogChecks({{"R", "R1", "H", "L"}, {}, {besideBottom, aboveBase}}),
        };
    }();
    return tables;
}

HEB_DIALOG_DEFINITIONS(CHeb03, IDD_HEB03)

// clang-format off
BEGIN_HEB_MESSAGE_MAP(CHeb03)
    ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
    ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
    ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
    ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
    ON_CBN_SELCHANGE(IDC_DIVISION204, OnComboSelChange)
END_MESSAGE_MAP()
// clang-format on

// CHeb05, CHeb07 --------------------------------------------------------------------------------------

// The rectangular and the rhombic bottom share their anatomy and checks.
template <class Dialog>
paramdlg::Tables<Dialog> roundTopTables() {
    // Each call builds a fresh Tables by value, and both dialogs use IDC_DIVISION204, the id after
    // their fourth edit.
    return {
        {
            selection<&Dialog::m_divisionIndex>(IDC_DIVISION204),
            with<&Dialog::m_R>(IDC_EDIT1),
            with<&Dialog::m_A>(IDC_EDIT2),
            with<&Dialog::m_B>(IDC_EDIT3),
            with<&Dialog::m_H>(IDC_EDIT4),
            with<&Dialog::m_fileName>(IDC_EDIT_FILENAME),
            with<&Dialog::m_btnOK>(IDOK),
            with<&Dialog::m_warnTitle>(IDC_WARN1),
            with<&Dialog::m_warnProblem>(IDC_WARN2),
            with<&Dialog::m_warnAdvice>(IDC_WARN3),
        },
        {value<&Dialog::m_R>(), value<&Dialog::m_A>(), value<&Dialog::m_B>(), value<&Dialog::m_H>(),
         value<&Dialog::m_divisionIndex>()},
        divisionDialogChecks({{"R", "A", "B", "H"}}),
    };
}

template <>
const paramdlg::Tables<CHeb05>& paramdlg::tables() {
    // Initialised once from the shared template; CHeb07 keeps an identical but separate static.
    static const Tables<CHeb05> tables = roundTopTables<CHeb05>();
    return tables;
}

HEB_DIALOG_DEFINITIONS(CHeb05, IDD_HEB05)

// clang-format off
BEGIN_HEB_MESSAGE_MAP(CHeb05)
    ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
    ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
    ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
    ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
    ON_CBN_SELCHANGE(IDC_DIVISION204, OnComboSelChange)
END_MESSAGE_MAP()
// clang-format on

template <>
const paramdlg::Tables<CHeb07>& paramdlg::tables() {
    // Uses the same template as CHeb05, so the two dialogs' tables cannot differ without splitting
    // roundTopTables.
    static const Tables<CHeb07> tables = roundTopTables<CHeb07>();
    return tables;
}

HEB_DIALOG_DEFINITIONS(CHeb07, IDD_HEB07)

// clang-format off
BEGIN_HEB_MESSAGE_MAP(CHeb07)
    ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
    ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
    ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
    ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
    ON_CBN_SELCHANGE(IDC_DIVISION204, OnComboSelChange)
END_MESSAGE_MAP()
// clang-format on

// CHeb06 ----------------------------------------------------------------------------------------------

// The inclined bottom's high edge H1 stays below the top's height H.
template <>
const paramdlg::Tables<CHeb06>& paramdlg::tables() {
    static const Tables<CHeb06> tables = [] {
        enum { R, A, H, H1 };
        // Refused when H <= H1; the H and H1 handlers each word the same fault from their own
        // field. The defaults H = 40, H1 = 15 pass; H1 = 40 would be refused because equality
        // counts.
        const Cross belowTop{
            [](const fieldchecks::Values& v) { return v[H] <= v[H1]; },
            {{H, {"H不能小于等于H1", "请调整H或H1"}}, {H1, {"H1不能大于等于H", "请调整H或H1"}}}};
        return Tables<CHeb06>{
            {
                selection<&CHeb06::m_divisionIndex>(IDC_DIVISION204),
                with<&CHeb06::m_R>(IDC_EDIT1),
                with<&CHeb06::m_A>(IDC_EDIT2),
                with<&CHeb06::m_H>(IDC_EDIT3),
                with<&CHeb06::m_H1>(IDC_EDIT4),
                with<&CHeb06::m_fileName>(IDC_EDIT_FILENAME),
                with<&CHeb06::m_warnTitle>(IDC_WARN1),
                with<&CHeb06::m_warnProblem>(IDC_WARN2),
                with<&CHeb06::m_warnAdvice>(IDC_WARN3),
                with<&CHeb06::m_btnOK>(IDOK),
            },
            {value<&CHeb06::m_R>(), value<&CHeb06::m_A>(), value<&CHeb06::m_H>(), value<&CHeb06::m_H1>(),
             value<&CHeb06::m_divisionIndex>()},
            divisionDialogChecks({{"R", "A", "H", "H1"}, {}, {belowTop}}),
        };
    }();
    return tables;
}

HEB_DIALOG_DEFINITIONS(CHeb06, IDD_HEB06)

// clang-format off
BEGIN_HEB_MESSAGE_MAP(CHeb06)
    ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
    ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
    ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
    ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
    ON_CBN_SELCHANGE(IDC_DIVISION204, OnComboSelChange)
END_MESSAGE_MAP()
// clang-format on

// CHeb08 ----------------------------------------------------------------------------------------------

template <>
const paramdlg::Tables<CHeb08>& paramdlg::tables() {
    // Three edits, as in CHeb01, so it shares IDC_DIVISION203 and its list check is index 3.
    static const Tables<CHeb08> tables{
        {
            selection<&CHeb08::m_divisionIndex>(IDC_DIVISION203),
            with<&CHeb08::m_R>(IDC_EDIT1),
            with<&CHeb08::m_A>(IDC_EDIT2),
            with<&CHeb08::m_H>(IDC_EDIT3),
            with<&CHeb08::m_fileName>(IDC_EDIT_FILENAME),
            with<&CHeb08::m_warnTitle>(IDC_WARN1),
            with<&CHeb08::m_warnProblem>(IDC_WARN2),
            with<&CHeb08::m_warnAdvice>(IDC_WARN3),
            with<&CHeb08::m_btnOK>(IDOK),
        },
        {value<&CHeb08::m_R>(), value<&CHeb08::m_A>(), value<&CHeb08::m_H>(),
         value<&CHeb08::m_divisionIndex>()},
        divisionDialogChecks({{"R", "A", "H"}}),
    };
    return tables;
}

HEB_DIALOG_DEFINITIONS(CHeb08, IDD_HEB08)

// clang-format off
BEGIN_HEB_MESSAGE_MAP(CHeb08)
    ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
    ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
    ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
    ON_CBN_SELCHANGE(IDC_DIVISION203, OnComboSelChange)
END_MESSAGE_MAP()
// clang-format on

// CHeb09 ----------------------------------------------------------------------------------------------

// The mouth fits the bottom circle (A < 2 × R) and its slope spans less than its side (H − H1 < A); the
// sums are taken in double precision before they are compared.
template <>
const paramdlg::Tables<CHeb09>& paramdlg::tables() {
    static const Tables<CHeb09> tables = [] {
        enum { R, A, H, H1 };
        // Refused when A >= 2 × R. The defaults R = 30, A = 15 give 15 >= 60, which is false, so
        // they pass; A = 60 would be refused.
        const Cross fitsCircle{[](const fieldchecks::Values& v) { return v[A] >= 2 * v[R]; },
                               {{R, {"2×R不能小于A", "请调整R或A"}}, {A, {"A不能大于2×R", "请调整A或R"}}}};
        // Refused when H − H1 >= A. The defaults give 50 − 45 = 5 < 15 and pass, while H1 = 35
        // gives 15 >= 15 and is refused. Only the H and H1 handlers carry its messages.
        const Cross slopeShorter{
            [](const fieldchecks::Values& v) { return v[H] - v[H1] >= v[A]; },
            {{H, {"H-H1不能大于等于A", "请调整H、H1或A"}}, {H1, {"H-H1不能大于等于A", "请调整H、H1或A"}}}};
        return Tables<CHeb09>{
            {
                selection<&CHeb09::m_divisionIndex>(IDC_DIVISION204),
                with<&CHeb09::m_R>(IDC_EDIT1),
                with<&CHeb09::m_A>(IDC_EDIT2),
                with<&CHeb09::m_H>(IDC_EDIT3),
                with<&CHeb09::m_H1>(IDC_EDIT4),
                with<&CHeb09::m_fileName>(IDC_EDIT_FILENAME),
                with<&CHeb09::m_btnOK>(IDOK),
                with<&CHeb09::m_warnTitle>(IDC_WARN1),
                with<&CHeb09::m_warnProblem>(IDC_WARN2),
                with<&CHeb09::m_warnAdvice>(IDC_WARN3),
            },
            {value<&CHeb09::m_R>(), value<&CHeb09::m_A>(), value<&CHeb09::m_H>(), value<&CHeb09::m_H1>(),
             value<&CHeb09::m_divisionIndex>()},
            divisionDialogChecks({{"R", "A", "H", "H1"}, {}, {fitsCircle, slopeShorter}}),
        };
    }();
    return tables;
}

HEB_DIALOG_DEFINITIONS(CHeb09, IDD_HEB09)

// clang-format off
BEGIN_HEB_MESSAGE_MAP(CHeb09)
    ON_EN_CHANGE(IDC_EDIT1, OnEditChange<0>)
    ON_EN_CHANGE(IDC_EDIT2, OnEditChange<1>)
    ON_EN_CHANGE(IDC_EDIT3, OnEditChange<2>)
    ON_EN_CHANGE(IDC_EDIT4, OnEditChange<3>)
    ON_CBN_SELCHANGE(IDC_DIVISION204, OnComboSelChange)
END_MESSAGE_MAP()
// clang-format on
