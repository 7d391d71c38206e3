// A modal parameter dialog in a window: a person tabs, types, deletes, pastes, clicks and presses Enter or
// Escape, and the dialog sees each change as the script driver's action for it would send it.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Scrollbar.H>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "paint.h"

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

    // The division list with twelve entries more: 15 in all ("", 11段 … 22段, 16等分, 24等分, sorted), more
    // than its dropped list shows at a time.
    HWND fillDivisions(HWND window) {
        auto* divisions = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_DIVISIONS));
        for (int i = 1; i <= 12; ++i) divisions->AddString((std::to_string(10 + i) + "段").c_str());
        screen::settle();
        return findControl(window, IDC_DIVISIONS);
    }
    static int entryHeight(HWND window) { return screen::paint::lineHeight(window->dialog->units.baseY) + 1; }
    // The pixels the template gives the dropped list below the field.
    static int listRoom(HWND window) {
        const HWND combo = findControl(window, IDC_DIVISIONS);
        return combo->pixelRect.bottom - combo->pixelRect.top - widgetOf(window, IDC_DIVISIONS).h();
    }
    // The mouse drops the list with the field's arrow.
    static void clickArrow(HWND window) {
        const Fl_Widget& field = widgetOf(window, IDC_DIVISIONS);
        xdo({"mousemove", "--window", std::to_string(xid(window)), std::to_string(field.x() + field.w() - 10),
             std::to_string(field.y() + field.h() / 2), "click", "1"});
    }

    // The dropped list while it is open: its window has the mouse and the keyboard.
    static bool dropped() { return Fl::grab() != nullptr && viewable(windowId(Fl::grab())); }
    static Fl_Browser& entries() { return dynamic_cast<Fl_Browser&>(*Fl::grab()->child(0)); }
    // The mouse at a point of the dropped list's window, and there: a click of a button (1 the left, 4 and 5
    // the wheel), or the left button going "down" or "up", or nothing ("move").
    static void mouseInList(int x, int y, const std::string& what = "1") {
        const std::string at = std::to_string(windowId(Fl::grab()));
        if (what == "down" || what == "up")
            xdo({"mousemove", "--window", at, std::to_string(x), std::to_string(y), "mouse" + what, "1"});
        else if (what == "move")
            xdo({"mousemove", "--window", at, std::to_string(x), std::to_string(y)});
        else
            xdo({"mousemove", "--window", at, std::to_string(x), std::to_string(y), "click", what});
    }
    // Clicks the middle of a row of the dropped list (0 its top row, below the list's border).
    static void clickRow(HWND window, int row) {
        const int entry = entryHeight(window);
        mouseInList(20, 1 + row * entry + entry / 2);
    }
    // The middle of the scroll bar's thumb, in the list's window.
    static int thumbMiddle() {
        const Fl_Scrollbar& bar = entries().scrollbar;
        const int arrow = bar.w();
        const int track = bar.h() - 2 * arrow;
        const int thumb = std::max(static_cast<int>(bar.slider_size() * track + 0.5), arrow / 2 + 1);
        const double range = bar.maximum() - bar.minimum();
        const double at = range != 0 ? (bar.value() - bar.minimum()) / range : 0.5;
        return bar.y() + arrow + static_cast<int>(at * (track - thumb) + 0.5) + thumb / 2;
    }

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

// The list a drop-down list drops is as tall as the template makes it (the combo box's height in the template
// is the field's and the list's together), whole entries, with a scroll bar when they do not all fit; the
// wheel, the keys and the scroll bar reach every entry, and choosing one is the selection change a step with
// the arrows is.
TEST_F(ModalTest, ADroppedListIsAsTallAsItsTemplateAndScrollsToEveryEntry) {
    duringModal([&](HWND window) {
        HWND combo = fillDivisions(window);
        const int count = static_cast<int>(combo->items.size());
        ASSERT_EQ(count, 15);
        const int entry = entryHeight(window);
        const Fl_Widget& field = widgetOf(window, IDC_DIVISIONS);
        const int room = listRoom(window);

        when(dropped, [&] {
            const Fl_Window& list = *Fl::grab();
            EXPECT_LE(list.h(), room);
            EXPECT_GT(list.h() + entry, room);
            EXPECT_EQ((list.h() - 2) % entry, 0);
            EXPECT_EQ(list.y(), field.window()->y() + field.y() + field.h());  // below the field
            EXPECT_TRUE(entries().scrollbar.visible());
            EXPECT_FALSE(entries().displayed(count));
            screenshot(windowId(Fl::grab()), "window_droplist");
            for (int turn = 0; turn < count; ++turn) mouseInList(20, 20, "5");
            EXPECT_TRUE(entries().displayed(count));
            clickRow(window, (list.h() - 2) / entry - 1);  // the last, at the bottom
        });
        clickControl(window, IDC_DIVISIONS);
        EXPECT_FALSE(dropped());
        EXPECT_EQ(combo->selection, count - 1);
        EXPECT_EQ(windowText(combo), "24等分");
        EXPECT_EQ(dialog.m_selectionChanges, 1);

        // The keys: F4 drops the list, the page keys and arrows move through it, Enter chooses.
        when(dropped, [&] { xdo({"key", "Home", "Page_Down", "Down", "Return"}); });
        xdo({"key", "F4"});
        const int shown = (room - 2) / entry;  // entries a page: Page Down steps to the page's last
        EXPECT_EQ(combo->selection, shown);
        EXPECT_EQ(dialog.m_selectionChanges, 2);

        // The scroll bar: clicks on its trough below the thumb page down to the end.
        when(dropped, [&] {
            Fl_Browser& list = entries();
            const int troughX = list.x() + list.w() - 8;
            for (int turn = 0; turn < count && !list.displayed(count); ++turn)
                mouseInList(troughX, list.h() - 20);
            EXPECT_TRUE(list.displayed(count));
            EXPECT_TRUE(dropped());                        // a click on the scroll bar chooses nothing
            clickRow(window, (list.h() - 2) / entry - 2);  // the last but one
        });
        clickControl(window, IDC_DIVISIONS);
        EXPECT_EQ(combo->selection, count - 2);
        EXPECT_EQ(dialog.m_selectionChanges, 3);

        // Escape, or a click outside the list, leaves the selection as it was.
        when(dropped, [&] { xdo({"key", "Home", "Escape"}); });
        xdo({"key", "F4"});
        when(dropped, [&] {
            xdo({"mousemove", "--window", std::to_string(xid(window)), "5", "5", "click", "1"});
        });
        clickControl(window, IDC_DIVISIONS);
        EXPECT_FALSE(dropped());
        EXPECT_EQ(combo->selection, count - 2);
        EXPECT_EQ(dialog.m_selectionChanges, 3);
        xdo({"key", "Escape"});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A dropped list belongs to its combo box: dropping it, scrolling it in every way and choosing from it never
// deactivates the dialog nor activates it again, the focus stays on the combo box, and a choice with the
// mouse is one selection change, as a step with the arrows is. Switching away and back still reaches the
// dialog.
TEST_F(ModalTest, ADroppedListNeverTakesTheActivationFromItsDialog) {
    duringModal([&](HWND window) {
        HWND combo = fillDivisions(window);
        const int count = static_cast<int>(combo->items.size());
        const auto shownRows = [&] { return (Fl::grab()->h() - 2) / entryHeight(window); };
        const auto topEntry = [] { return entries().topline() - 1; };
        const auto troughX = [] { return entries().scrollbar.x() + entries().scrollbar.w() / 2; };
        // Each way does its steps in the dropped list and returns the entry it chose.
        struct Way {
            std::string name;
            std::function<int()> choose;
        };
        const std::vector<Way> ways{
            {"a click",
             [&] {
                 clickRow(window, 1);
                 return 1;
             }},
            {"the wheel, then a click",
             [&] {
                 for (int turn = 0; turn < count && !entries().displayed(count); ++turn)
                     mouseInList(20, 20, "5");
                 EXPECT_TRUE(entries().displayed(count));
                 clickRow(window, shownRows() - 1);
                 return count - 1;
             }},
            {"the scroll bar's arrows, then a click",
             [&] {
                 const int top = topEntry();
                 for (int turn = 0; turn < 2; ++turn) mouseInList(troughX(), entries().scrollbar.y() + 4);
                 EXPECT_EQ(topEntry(), top - 2);
                 clickRow(window, 0);
                 return top - 2;
             }},
            {"the scroll bar's thumb dragged, then a click",
             [&] {
                 const Fl_Scrollbar& bar = entries().scrollbar;
                 mouseInList(troughX(), thumbMiddle(), "down");
                 mouseInList(troughX(), 0, "move");
                 EXPECT_EQ(topEntry(), 0);
                 mouseInList(troughX(), bar.y() + bar.h() / 2 + 3, "move");  // between two entries' places
                 mouseInList(troughX(), bar.y() + bar.h() / 2 + 3, "up");
                 EXPECT_GT(topEntry(), 0);
                 EXPECT_EQ(entries().position() % entryHeight(window), 0);  // whole rows
                 const int top = topEntry();
                 clickRow(window, 1);
                 return top + 1;
             }},
            {"the keys",
             [&] {
                 const int selected = combo->selection;
                 xdo({"key", "Down", "Down", "Return"});
                 return selected + 2;
             }},
        };
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            const int changes = dialog.m_selectionChanges;
            const std::vector<UINT> activations = dialog.m_activations;
            int chosen = -1;
            when(dropped, [&] { chosen = way.choose(); });
            clickArrow(window);
            EXPECT_FALSE(dropped());
            EXPECT_EQ(combo->selection, chosen);
            EXPECT_EQ(dialog.m_selectionChanges, changes + 1);
            EXPECT_EQ(dialog.m_activations, activations);
            EXPECT_EQ(activeWindow(), window);
            EXPECT_EQ(focusOf(window)->id, IDC_DIVISIONS);
            EXPECT_EQ(Fl::focus(), &widgetOf(window, IDC_DIVISIONS));
        }

        keyboardAway();
        xdo({"windowfocus", "--sync", std::to_string(xid(window))});
        const std::vector<UINT> expected{WA_ACTIVE, WA_INACTIVE, WA_ACTIVE};
        EXPECT_EQ(dialog.m_activations, expected);
        xdo({"key", "Escape"});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A list dropped while an entry beyond its first page is chosen shows that entry on its bottom row, whole
// rows from its top edge; a click on each row chooses the entry shown there, and the keys move from the
// chosen entry.
TEST_F(ModalTest, AListDroppedAtItsLastEntryShowsWholeRowsEndingWithIt) {
    duringModal([&](HWND window) {
        HWND combo = fillDivisions(window);
        auto* divisions = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_DIVISIONS));
        const int count = static_cast<int>(combo->items.size());
        const int entry = entryHeight(window);
        const int shown = (listRoom(window) - 2) / entry;
        for (int row = 0; row < shown; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            divisions->SetCurSel(count - 1);
            screen::settle();
            when(dropped, [&] {
                const Fl_Browser& list = entries();
                const bool whole = list.position() % entry == 0 && list.topline() == count - shown + 1;
                EXPECT_TRUE(whole) << "scrolled " << list.position() << " pixels, from entry "
                                   << list.topline();
                EXPECT_EQ(list.value(), count);
                if (row == 0) screenshot(windowId(Fl::grab()), "window_droplist_end");
                if (whole)
                    clickRow(window, row);
                else
                    xdo({"key", "Escape"});  // a click on a row past the end would leave the list open
            });
            clickArrow(window);
            EXPECT_FALSE(dropped());
            EXPECT_EQ(combo->selection, count - shown + row);
        }

        divisions->SetCurSel(count - 1);
        screen::settle();
        when(dropped, [&] { xdo({"key", "Up", "Return"}); });
        clickArrow(window);
        EXPECT_EQ(combo->selection, count - 2);
        xdo({"key", "Escape"});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace
}  // namespace cadui::testing
