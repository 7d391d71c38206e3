// The '@' lines: what @show prints, and how a line a dialog cannot take is refused.
#include <gtest/gtest.h>

#include "UiTest.h"

namespace cadui::testing {
namespace {

// Controls print in template order, by id or as OK/CANCEL, with -1 for those without an id. Text
// is quoted with its quotes and backslashes escaped, followed by state words such as sel=,
// checked, disabled or hidden.
TEST_F(UiTest, ShowPrintsEveryControlInTemplateOrder) {
    CFieldsDialog dialog;
    dialog.m_name = "HEA01";
    dialog.m_a = 12.5;
    dialog.m_n = 8;
    dialog.m_b = 100;
    dialog.m_option = 1;
    presenter.onModal([](Actions& a) {
        perform(a.dialog(), "@select 206 1");
        perform(a.dialog(), "@set 201 \"a \\\"b\\\" \\\\\"");
        EXPECT_EQ(a.show(),
                  "OK \"确认\"\n"
                  "-1 \"示意图：\"\n"
                  "200 \"#202\"\n"
                  "-1 \"名称:\"\n"
                  "201 \"a \\\"b\\\" \\\\\"\n"
                  "-1 \"A=\"\n"
                  "202 \"12.5\"\n"
                  "-1 \"N=\"\n"
                  "203 \"8\"\n"
                  "-1 \"B=\"\n"
                  "204 \"100\"\n"
                  "205 \"\" sel=0\n"
                  "206 \"3.50  \\\"4\\\"  0.00\" sel=1\n"
                  "207 \"选项\" checked\n"
                  "208 \".TXT\" checked\n"
                  "209 \".DOC\"\n"
                  "212 \"changes=1\"\n"
                  "220 \"询问\"\n"
                  "221 \"写回\"\n"
                  "222 \"填入\" disabled\n"
                  "223 \"\" hidden\n"
                  "CANCEL \"取消\"\n");
        // Given ids, @show prints only those controls, in the order asked and not in template
        // order.
        EXPECT_EQ(perform(a.dialog(), "@show 212 OK 205"),
                  "212 \"changes=1\"\nOK \"确认\"\n205 \"\" sel=0\n");
        // An empty quoted text clears the edit, and it shows as "".
        perform(a.dialog(), "@set 201 \"\"");
        EXPECT_EQ(perform(a.dialog(), "@show 201"), "201 \"\"\n");
        a.click(IDCANCEL);
    });
    dialog.DoModal();
}

// A picture static shows the bitmap its template names until its dialog gives it another, and nothing once
// that bitmap is deleted.
TEST_F(UiTest, ShowNamesThePictureAStaticShowsNow) {
    CFieldsDialog dialog;
    presenter.onModal([](Actions& a) {
        EXPECT_EQ(perform(a.dialog(), "@show 200"), "200 \"#202\"\n");
        CBitmap colours;
        ASSERT_TRUE(colours.LoadBitmap(IDB_COLOURS));
        auto* picture = static_cast<CStatic*>(CWnd::FromHandle(a.dialog())->GetDlgItem(IDC_PICTURE));
        picture->SetBitmap(colours);
        EXPECT_EQ(perform(a.dialog(), "@show 200"), "200 \"#203\"\n");
        // Deleting the bitmap while the static still holds it leaves @show naming nothing.
        colours.DeleteObject();
        EXPECT_EQ(perform(a.dialog(), "@show 200"), "200 \"\"\n");
        a.click(IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(UiTest, LinesADialogCannotTakeSayWhy) {
    struct Case {
        std::string line;
        std::string why;
    };
    // 32768 characters: one more than an edit takes.
    const std::string pastLimit(32768, '9');
    const Case cases[] = {
        {"@type OK 5", "control OK is a button, not an edit"},
        {"@type 999 5", "the dialog has no control 999"},
        {"@type abc 5", "\"abc\" is not a control id"},
        {"@type", "a control id is missing"},
        {"@check OK", "control OK is a button, not a check box or radio button"},
        {"@select 202 1", "control 202 is an edit, not a list or combo box"},
        {"@select 205 3", "control 205 has 3 items, no item 3"},
        {"@select 205 -2", "control 205 has 3 items, no item -2"},
        {"@back 202 x", "the number of backspaces is missing or not a number"},
        {"@back 202 -1", "the number of backspaces cannot be negative"},
        {"@click 222", "control 222 is disabled"},
        {"@click -1", "control -1 is a group box, not a button"},  // the first control without an id
        {"@type 223 1", "control 223 is hidden"},
        {"@click 200", "control 200 is a static text, not a button"},
        {"@set 201 \"unclosed", "the quoted text is not closed"},
        {"@set 201 \"a\" b", "there is more after the quoted text"},
        {"@close now", "unexpected \"now\""},
        {"@show 202 999", "the dialog has no control 999"},
        {"@answer OK", "no message box is open"},
        {"@sysmenu 99", "the system menu has no command 99"},
        {"@sysmenu 0xz", "\"0xz\" is not a menu command"},
        {"@help me", "unexpected \"me\""},
        {"@frobnicate 1", "\"@frobnicate\" is not a dialog line"},
        {"@type 202 " + pastLimit, "control 202 takes at most 32767 characters"},
        {"@set 201 " + pastLimit, "control 201 takes at most 32767 characters"},
        {"@type 201 " + std::string(10 << 20, 'x'), "control 201 takes at most 32767 characters"},
        // What the reason quotes of a long line is cut.
        {"@close " + std::string(1 << 20, 'x'), "unexpected \"" + std::string(80, 'x') + "...\""},
        {"@click " + std::string(100, '7'), "\"" + std::string(80, '7') + "...\" is not a control id"},
    };
    CFieldsDialog dialog;
    presenter.onModal([&](Actions& a) {
        // Every case must be refused with exactly its reason; any line that is performed counts as
        // a failure.
        for (const Case& c : cases) {
            try {
                perform(a.dialog(), c.line);
                ADD_FAILURE() << c.line.substr(0, 80) << " was taken";
            } catch (const ActionError& error) {
                EXPECT_EQ(error.what(), c.why) << c.line.substr(0, 80);
            }
        }
        EXPECT_EQ(dialog.m_changes, 0);  // nothing refused did anything
        perform(a.dialog(), "@click CANCEL");
    });
    // The last @click CANCEL ends the modal loop, so DoModal answers IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A person types and pastes into an edit up to the system's default limit of characters (not bytes); the
// dialog's own code sets any text.
TEST_F(UiTest, EditsTakeTypingAndPastingUpToTheirLimit) {
    CFieldsDialog dialog;
    presenter.onModal([&](Actions& a) {
        std::string chinese;
        // 32767 characters of 3 bytes each, 98301 bytes in all: @set takes them because the limit
        // counts characters.
        for (int i = 0; i < 32767; ++i) chinese += "中";
        perform(a.dialog(), "@set 201 " + chinese);
        EXPECT_EQ(dialog.m_changes, 1);
        // 32765 + 2 typed characters reach exactly 32767; the second @set and the two typed
        // characters add three changes, 1 becoming 4.
        perform(a.dialog(), "@set 201 " + std::string(32765, 'a'));
        perform(a.dialog(), "@type 201 bc");
        EXPECT_EQ(dialog.m_changes, 4);
        // A 32768th character is over the limit and is refused.
        EXPECT_THROW(perform(a.dialog(), "@type 201 d"), ActionError);
        // One backspace removes the "c" and frees the slot the "d" then takes.
        perform(a.dialog(), "@back 201 1");
        perform(a.dialog(), "@type 201 d");
        EXPECT_EQ(cadui::windowText(cadui::findControl(a.dialog(), 201)), std::string(32765, 'a') + "bd");
        // The program's own SetDlgItemText is not held to the limit: all 40000 characters are
        // kept.
        CWnd::FromHandle(a.dialog())->SetDlgItemText(201, std::string(40000, 'z').c_str());
        EXPECT_EQ(cadui::windowText(cadui::findControl(a.dialog(), 201)).size(), 40000u);
        a.click(IDCANCEL);
    });
    dialog.DoModal();
}

}  // namespace
}  // namespace cadui::testing
