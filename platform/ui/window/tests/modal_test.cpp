// A modal parameter dialog in a window: a person tabs, types, deletes, pastes, clicks and presses Enter or
// Escape, and the dialog sees each change as the script driver's action for it would send it.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include "WindowTest.h"

namespace cadui::testing {
namespace {

std::string shownText(Fl_Widget& widget) {
    return dynamic_cast<Fl_Input&>(widget).value();
}

class ModalTest : public WindowTest {
protected:
    ModalTest() {
        dialog.m_name = "HEA01";
        dialog.m_a = 12.5;
        dialog.m_n = 8;
        dialog.m_b = 100;
    }
    HWND focusOf(HWND window) const { return window->dialog->focus; }

    CFieldsDialog dialog;
};

TEST_F(ModalTest, TypingDeletingAndPastingAreOneChangeEach) {
    duringModal([&](HWND window) {
        EXPECT_EQ(windowName(xid(window)), "字段测试");
        EXPECT_EQ(focusOf(window)->id, IDOK);  // the first tab stop
        xdo({"key", "Tab"});
        EXPECT_EQ(focusOf(window)->id, IDC_NAME);
        EXPECT_TRUE(findControl(window, IDC_NAME)->textSelected);  // Tab selects the whole text
        xdo({"type", "K7"});                                       // the first key replaces the selection
        EXPECT_EQ(dialog.m_changes, 2);
        EXPECT_EQ(dialog.m_name, "K7");

        xdo({"key", "Tab"});
        EXPECT_EQ(focusOf(window)->id, IDC_A);
        xdo({"type", "4.25"});
        EXPECT_EQ(dialog.m_changes, 6);
        EXPECT_EQ(dialog.m_a, 4.25);
        EXPECT_EQ(windowText(findControl(window, IDC_STATUS)), "changes=6");

        xdo({"key", "BackSpace", "BackSpace", "Left", "Delete"});  // "4.25" → "4." → "4"
        EXPECT_EQ(dialog.m_changes, 9);
        EXPECT_EQ(windowText(findControl(window, IDC_A)), "4");
        xdo({"key", "Home"});
        xdo({"type", "1"});  // at the caret, not at the end
        EXPECT_EQ(windowText(findControl(window, IDC_A)), "14");
        EXPECT_EQ(dialog.m_a, 14);

        // A paste replaces the selection in one change.
        Fl::copy("3.5e2", 5, 1);
        xdo({"key", "ctrl+a", "ctrl+v"});
        EXPECT_EQ(dialog.m_changes, 11);
        EXPECT_EQ(dialog.m_a, 350);
        const std::vector<int> expected{201, 201, 202, 202, 202, 202, 202, 202, 202, 202, 202};
        EXPECT_EQ(dialog.m_changedIds, expected);
        xdo({"key", "Return"});  // the default button
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "K7");
    EXPECT_EQ(dialog.m_a, 350);
}

TEST_F(ModalTest, ChangesOfTheModelShowAtOnce) {
    duringModal([&](HWND window) {
        Fl_Widget& fill = widgetOf(window, IDC_FILL);
        EXPECT_FALSE(fill.active());
        clickControl(window, IDC_FILL);  // a disabled button takes no click
        EXPECT_EQ(windowText(findControl(window, IDC_A)), "12.5");

        // The question's message box opens over the dialog; its answer enables the fill button.
        duringMessageBox([&] {
            EXPECT_EQ(dialog.m_answer, 0);  // not yet: the box waits
            screenshot(windowId(Fl::modal()), "window_question");
            xdo({"key", "y"});
        });
        clickControl(window, IDC_ASK);
        EXPECT_EQ(dialog.m_answer, IDYES);
        EXPECT_TRUE(fill.active());
        clickControl(window, IDC_FILL);  // its handler sets A's text: a change like any other
        EXPECT_EQ(shownText(widgetOf(window, IDC_A)), "7");
        EXPECT_EQ(dialog.m_a, 7);
        EXPECT_EQ(dialog.m_changes, 1);

        xdo({"key", "Escape"});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ModalTest, TabFollowsTheTemplateOrderOfTheTabStops) {
    duringModal([&](HWND window) {
        std::vector<int> forward;
        for (int i = 0; i < 9; ++i) {
            xdo({"key", "Tab"});
            forward.push_back(focusOf(window)->id);
        }
        // The disabled fill button, the hidden edit and the radio buttons (no tab stop) are passed over.
        const std::vector<int> expected{IDC_NAME, IDC_A,      IDC_N,   IDC_B,        IDC_DIVISIONS,
                                        IDC_ROWS, IDC_OPTION, IDC_ASK, IDC_WRITEBACK};
        EXPECT_EQ(forward, expected);
        xdo({"key", "Tab", "Tab"});
        EXPECT_EQ(focusOf(window)->id, IDOK);  // round again
        xdo({"key", "shift+Tab"});
        EXPECT_EQ(focusOf(window)->id, IDCANCEL);
        xdo({"key", "Return"});  // Enter on a focused push button clicks that button
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ModalTest, ButtonsAndListsActAsTheScriptDriversClicksAndSelections) {
    duringModal([&](HWND window) {
        clickControl(window, IDC_OPTION);
        EXPECT_EQ(findControl(window, IDC_OPTION)->check, BST_CHECKED);
        EXPECT_EQ(focusOf(window)->id, IDC_OPTION);  // a click focuses the control
        clickControl(window, IDC_DOC);
        EXPECT_EQ(findControl(window, IDC_DOC)->check, BST_CHECKED);
        EXPECT_EQ(findControl(window, IDC_TXT)->check, BST_UNCHECKED);
        xdo({"key", "Up"});  // arrows move within the radio group, and check
        EXPECT_EQ(findControl(window, IDC_TXT)->check, BST_CHECKED);

        // The drop-down list steps with the arrows; each step is a selection change.
        widgetOf(window, IDC_DIVISIONS).take_focus();
        screen::settle();
        xdo({"key", "Down", "Down"});
        EXPECT_EQ(findControl(window, IDC_DIVISIONS)->selection, 2);
        EXPECT_EQ(dialog.m_selectionChanges, 2);
        EXPECT_EQ(windowText(findControl(window, IDC_DIVISIONS)), "24等分");
        // The list box takes a click on its second row.
        Fl_Widget& rows = widgetOf(window, IDC_ROWS);
        xdo({"mousemove", "--window", std::to_string(xid(window)), std::to_string(rows.x() + 20),
             std::to_string(rows.y() + 4 + 13 + 6), "click", "1"});
        EXPECT_EQ(findControl(window, IDC_ROWS)->selection, 1);
        EXPECT_EQ(dialog.m_selectionChanges, 3);
        screenshot(xid(window), "window_fields");
        clickControl(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_option, 1);
    EXPECT_EQ(dialog.m_fileType, 0);
    EXPECT_EQ(dialog.m_division, 2);
    EXPECT_EQ(dialog.m_row, 1);
}

}  // namespace
}  // namespace cadui::testing
