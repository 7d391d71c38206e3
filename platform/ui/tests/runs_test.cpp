// Modal runs: how a dialog ends, what OK, Enter, Escape and the close box do, activation, message boxes
// over a dialog, painting.
#include <gtest/gtest.h>

#include "UiTest.h"

namespace cadui::testing {
namespace {

using States = std::vector<UINT>;

// Each case builds a fresh dialog and queues one script. The presenter runs that script during
// DoModal, and when the script returns without ending the dialog, the run ends cancelled.
TEST_F(UiTest, TheWaysADialogEnds) {
    struct Case {
        const char* name;
        TestPresenter::Script script;
        INT_PTR result;
    };
    const Case cases[] = {
        {"OK", [](Actions& a) { a.click(IDOK); }, IDOK},
        {"Cancel", [](Actions& a) { a.click(IDCANCEL); }, IDCANCEL},
        {"Enter clicks the default button", [](Actions& a) { a.enter(); }, IDOK},
        {"Escape", [](Actions& a) { a.escape(); }, IDCANCEL},
        {"the close box", [](Actions& a) { a.close(); }, IDCANCEL},
        {"nothing more comes: cancelled", [](Actions&) {}, IDCANCEL},
        {"Enter while the default button is disabled does nothing",
         [](Actions& a) {
             // With OK disabled, Enter has no default button to click, so the dialog stays open.
             // The run then ends when the script returns.
             CWnd::FromHandle(findControl(a.dialog(), IDOK))->EnableWindow(FALSE);
             a.enter();
             EXPECT_TRUE(a.alive());
             EXPECT_FALSE(a.dialog()->dialog->ended);
         },
         IDCANCEL},
        {"Escape while Cancel is disabled does nothing",
         [](Actions& a) {
             // Escape and the close box both go through the disabled Cancel, so neither ends the
             // dialog. Only the OK click does.
             CWnd::FromHandle(findControl(a.dialog(), IDCANCEL))->EnableWindow(FALSE);
             a.escape();
             a.close();
             EXPECT_FALSE(a.dialog()->dialog->ended);
             a.click(IDOK);
         },
         IDOK},
    };
    for (const Case& c : cases) {
        CFieldsDialog dialog;
        presenter.onModal(c.script);
        EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
        // After DoModal the window has been destroyed, so the handle is cleared.
        EXPECT_EQ(dialog.m_hWnd, nullptr) << c.name;
    }
}

// OK reads the fields back first. A field that does not parse shows a message and leaves the
// dialog open.
TEST_F(UiTest, OkEndsOnlyWhenTheFieldsReadBack) {
    CFieldsDialog dialog;
    dialog.m_n = 3;
    presenter.onModal([&](Actions& a) {
        a.set(IDC_N, "x");
        // Clearing first leaves only the message raised by the OK click to compare.
        presenter.messages.clear();
        a.click(IDOK);
        EXPECT_EQ(presenter.messages, (std::vector<std::string>{kNotAnInteger}));
        EXPECT_FALSE(a.dialog()->dialog->ended);  // still open: the user corrects the field
        a.set(IDC_N, "8");
        a.type(IDC_A, "5");
        a.enter();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Both fields were read back when Enter ended the dialog.
    EXPECT_EQ(dialog.m_n, 8);
    EXPECT_EQ(dialog.m_a, 5);
}

// A missing template makes DoModal return −1 without ever reaching the presenter.
TEST_F(UiTest, ADialogWithoutATemplateReturnsAtOnce) {
    CDialog missing(999);
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_EQ(presenter.modalRuns, 0);
    CDialog elsewhere(IDD_FIELDS);
    // The template does exist, but with no resource handle current it cannot be found.
    AfxSetResourceHandle(nullptr);  // no module's resources are current
    EXPECT_EQ(elsewhere.DoModal(), -1);
    CToolDialog modeless;
    EXPECT_FALSE(modeless.Create(IDD_TOOL));
}

// m_activations records each activation state the dialog receives, in order.
TEST_F(UiTest, ActivationFollowsOpeningMessageBoxesAndSwitching) {
    CFieldsDialog dialog;
    presenter.onModal([&](Actions& a) {
        EXPECT_EQ(dialog.m_activations, (States{WA_ACTIVE}));
        EXPECT_EQ(activeWindow(), a.dialog());
        presenter.answer(IDYES);
        a.click(IDC_ASK);  // a message box over the dialog takes the activation and gives it back
        EXPECT_EQ(dialog.m_activations, (States{WA_ACTIVE, WA_INACTIVE, WA_ACTIVE}));
        // The message box is owned by the dialog that asked.
        EXPECT_EQ(presenter.owners.back(), a.dialog());
        a.deactivate();
        a.activate();
        EXPECT_EQ(dialog.m_activations, (States{WA_ACTIVE, WA_INACTIVE, WA_ACTIVE, WA_INACTIVE, WA_ACTIVE}));
        a.click(IDCANCEL);
    });
    dialog.DoModal();
    // Closing deactivates the dialog, and no window is left active.
    EXPECT_EQ(dialog.m_activations.back(), WA_INACTIVE);  // closing
    EXPECT_EQ(activeWindow(), nullptr);
}

// With no answer queued, the box takes its default, which is Yes for a Yes/No box.
TEST_F(UiTest, MessageBoxesAnswerWithTheirButtonsOrTheirDefault) {
    CFieldsDialog dialog;
    presenter.onModal([&](Actions& a) {
        a.click(IDC_ASK);  // Yes and No: Yes is the default
        EXPECT_EQ(dialog.m_answer, IDYES);
        EXPECT_EQ(windowText(findControl(a.dialog(), IDC_STATUS)), "是");
        presenter.answer(IDNO);
        a.click(IDC_ASK);
        EXPECT_EQ(dialog.m_answer, IDNO);
        EXPECT_EQ(windowText(findControl(a.dialog(), IDC_STATUS)), "否");
        // An answer that is not one of the box's buttons is replaced by its default.
        presenter.answer(IDOK);  // not a button of this box: the default
        a.click(IDC_ASK);
        EXPECT_EQ(dialog.m_answer, IDYES);
        a.click(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(presenter.messages, (std::vector<std::string>(3, "继续吗？")));
    // MB_DEFBUTTON2 picks the second button: No in Yes/No/Cancel and Cancel in OK/Cancel.
    EXPECT_EQ(messageBoxDefault(MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(messageBoxDefault(MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(messageBoxDefault(MB_OK | MB_ICONEXCLAMATION), IDOK);
}

// Clicking a disabled control or typing into a hidden one throws ActionError instead of acting.
TEST_F(UiTest, ADisabledOrHiddenControlCannotBeUsed) {
    CFieldsDialog dialog;
    presenter.onModal([&](Actions& a) {
        EXPECT_THROW(a.click(IDC_FILL), ActionError);
        EXPECT_THROW(a.type(IDC_HIDDEN, "1"), ActionError);
        a.click(IDC_ASK);  // Yes enables the fill button
        const int before = dialog.m_changes;
        a.click(IDC_FILL);  // it sets A's text from code: one change
        EXPECT_EQ(dialog.m_changes, before + 1);
        EXPECT_EQ(dialog.m_a, 7);
        a.click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// The presenter pops a script before running it, so the inner DoModal, opened while the first
// script runs, takes the second queued script.
TEST_F(UiTest, ADialogOpenedFromADialogTakesTheNextScript) {
    CFieldsDialog outer;
    CFieldsDialog inner;
    presenter.onModal([&](Actions& a) {
        a.type(IDC_A, "1");
        EXPECT_EQ(inner.DoModal(), IDOK);  // as a handler would open it
        // When the inner dialog closes, the activation returns to the outer one.
        EXPECT_EQ(activeWindow(), a.dialog());
        a.click(IDOK);
    });
    presenter.onModal([](Actions& a) {
        a.type(IDC_A, "2");
        a.click(IDOK);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(outer.m_a, 1);
    EXPECT_EQ(inner.m_a, 2);
}

// The first paint comes when the dialog is shown. The two Invalidate calls raise the invalidation
// count to 3 but do not paint until the next action lets the system go idle, and then it paints
// once.
TEST_F(UiTest, AnInvalidatedDialogIsPaintedWhenTheSystemIsIdle) {
    CFieldsDialog dialog;
    presenter.onModal([&](Actions& a) {
        EXPECT_EQ(dialog.m_paints, 1);  // shown
        dialog.Invalidate();
        dialog.Invalidate();
        EXPECT_EQ(dialog.m_paints, 1);
        EXPECT_EQ(a.dialog()->invalidations, 3);
        a.type(IDC_NAME, "x");
        EXPECT_EQ(dialog.m_paints, 2);  // once, however often it was invalidated
        a.click(IDCANCEL);
    });
    dialog.DoModal();
}

}  // namespace
}  // namespace cadui::testing
