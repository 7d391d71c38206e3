// Data exchange and change notifications: what the suite's parameter dialogs rely on.
#include <gtest/gtest.h>

#include "UiTest.h"

namespace cadui::testing {
namespace {

using Ids = std::vector<int>;

TEST_F(UiTest, EveryTextChangeNotifiesOnceButNoExchangeDoes) {
    CFieldsDialog dialog;
    dialog.m_a = 12.5;
    presenter.onModal([&](Actions& a) {
        EXPECT_EQ(dialog.m_changes, 0) << "the initial exchange notified";
        a.type(IDC_A, "12");  // one change per character
        EXPECT_EQ(dialog.m_changedIds, (Ids{IDC_A, IDC_A}));
        EXPECT_EQ(dialog.m_a, 12.512);  // the handler read the fields back, "12.512"
        a.set(IDC_B, "3");              // a paste: one change
        a.back(IDC_A, 2);               // one change per backspace
        a.type(IDC_NAME, "三棱锥");     // characters, not bytes
        EXPECT_EQ(dialog.m_changedIds,
                  (Ids{IDC_A, IDC_A, IDC_B, IDC_A, IDC_A, IDC_NAME, IDC_NAME, IDC_NAME}));
        EXPECT_EQ(dialog.m_name, "三棱锥");
        a.back(IDC_NAME, 1);
        EXPECT_EQ(dialog.m_name, "三棱");
        const int before = dialog.m_changes;
        a.click(IDC_WRITEBACK);  // UpdateData(FALSE) rewrites every edit
        EXPECT_TRUE(dialog.UpdateData(TRUE));
        EXPECT_TRUE(dialog.UpdateData(FALSE));
        EXPECT_EQ(dialog.m_changes, before) << "an exchange notified";
        dialog.SetDlgItemText(IDC_N, "9");  // code setting a text notifies like typing
        EXPECT_EQ(dialog.m_changes, before + 1);
        EXPECT_EQ(dialog.m_n, 9);
        a.back(IDC_NAME, 5);  // more backspaces than characters: a change for each one that deletes
        EXPECT_EQ(dialog.m_changes, before + 3);
        EXPECT_EQ(windowText(findControl(a.dialog(), IDC_STATUS)), "changes=" + std::to_string(before + 3));
        a.click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(presenter.messages.empty());
}

TEST_F(UiTest, AFieldThatIsNotANumberStopsTheExchangeThere) {
    CFieldsDialog dialog;
    dialog.m_name = "HEA01";
    dialog.m_a = 1;
    dialog.m_n = 2;
    dialog.m_b = 3;
    presenter.onModal([&](Actions& a) {
        a.set(IDC_A, "5");
        a.set(IDC_B, "9");
        EXPECT_EQ(dialog.m_b, 9);
        a.set(IDC_N, "x");  // N, between A and B in the exchange order, does not read
        EXPECT_EQ(presenter.messages, (std::vector<std::string>{kNotAnInteger}));
        a.set(IDC_B, "11");  // read back again: stops at N again, so B keeps 9
        EXPECT_EQ(presenter.messages.size(), 2u);
        EXPECT_EQ(dialog.m_a, 5);
        EXPECT_EQ(dialog.m_n, 2);
        EXPECT_EQ(dialog.m_b, 9);
        EXPECT_EQ(dialog.m_name, "HEA01");
        EXPECT_FALSE(dialog.UpdateData(TRUE));  // one exchange, one message
        EXPECT_EQ(presenter.messages.size(), 3u);
        a.set(IDC_N, "4");  // every field reads again
        EXPECT_EQ(dialog.m_n, 4);
        EXPECT_EQ(dialog.m_b, 11);
        a.set(IDC_A, "");  // a real that does not read has its own message
        EXPECT_EQ(presenter.messages.back(), kNotANumber);
        a.set(IDC_N, "6");  // reading stops at A, before N
        EXPECT_EQ(dialog.m_n, 4);
        a.click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(presenter.messages.size(), 5u);
}

TEST_F(UiTest, NumbersShowInTheGeneralFormatAndReadByTheNumberRule) {
    struct Shown {
        double value;
        const char* text;
    };
    const Shown shown[] = {{12.5, "12.5"},  {100, "100"}, {0.1 + 0.2, "0.3"},
                           {1e-7, "1e-07"}, {-0.0, "-0"}, {123456789012345678.0, "1.23456789012346e+17"}};
    for (const Shown& s : shown) {
        CFieldsDialog dialog;
        dialog.m_a = s.value;
        dialog.m_n = -8;
        presenter.onModal([&](Actions& a) {
            EXPECT_EQ(windowText(findControl(a.dialog(), IDC_A)), s.text);
            EXPECT_EQ(windowText(findControl(a.dialog(), IDC_N)), "-8");
        });
        dialog.DoModal();
    }
    struct Read {
        int id;
        const char* text;
        bool reads;
    };
    const Read reads[] = {{IDC_A, " 12 ", true},  {IDC_A, "-0.5", true},        {IDC_A, "1e3", true},
                          {IDC_A, ".5", true},    {IDC_A, "1,5", false},        {IDC_A, "inf", false},
                          {IDC_A, "0x10", false}, {IDC_A, "-", false},          {IDC_N, "+12", true},
                          {IDC_N, "12.5", false}, {IDC_N, "99999999999", false}};
    for (const Read& r : reads) {
        CFieldsDialog dialog;
        presenter.onModal([&](Actions& a) {
            a.set(r.id, r.text);
            EXPECT_EQ(presenter.messages.empty(), r.reads) << r.text;
            presenter.messages.clear();
        });
        dialog.DoModal();
    }
}

TEST_F(UiTest, ListsCheckBoxesAndRadioButtonsExchangeBothWays) {
    CFieldsDialog dialog;
    dialog.m_division = 2;
    dialog.m_row = 1;
    dialog.m_option = 1;
    dialog.m_fileType = 1;
    presenter.onModal([&](Actions& a) {
        HWND window = a.dialog();
        EXPECT_EQ(findControl(window, IDC_DIVISIONS)->selection, 2);
        EXPECT_EQ(windowText(findControl(window, IDC_DIVISIONS)), "24等分");
        EXPECT_EQ(findControl(window, IDC_ROWS)->selection, 1);
        EXPECT_EQ(findControl(window, IDC_OPTION)->check, BST_CHECKED);
        EXPECT_EQ(findControl(window, IDC_TXT)->check, BST_UNCHECKED);
        EXPECT_EQ(findControl(window, IDC_DOC)->check, BST_CHECKED);
        a.select(IDC_DIVISIONS, 1);
        a.select(IDC_ROWS, -1);
        EXPECT_EQ(dialog.m_selectionChanges, 2);
        a.check(IDC_OPTION);
        a.check(IDC_TXT);  // the pair is a group: the other one clears
        EXPECT_EQ(findControl(window, IDC_DOC)->check, BST_UNCHECKED);
        a.click(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_division, 1);
    EXPECT_EQ(dialog.m_row, -1);
    EXPECT_EQ(dialog.m_option, 0);
    EXPECT_EQ(dialog.m_fileType, 0);
    EXPECT_EQ(dialog.m_selectionChanges, 2);
}

}  // namespace
}  // namespace cadui::testing
