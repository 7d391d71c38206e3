// Modeless dialogs: shown, hidden, shown again, destroyed and made anew; the module's pointer to the one
// live dialog is cleared before the object is freed (AddressSanitizer watches the rest).
#include <gtest/gtest.h>

#include "UiTest.h"

namespace cadui::testing {
namespace {

TEST_F(UiTest, AModelessDialogLivesUntilItsWindowIsDestroyed) {
    CToolDialog::s_freedWhileKnown = false;
    showToolDialog(nullptr);
    ASSERT_NE(theToolDialog, nullptr);
    CToolDialog* first = theToolDialog;
    EXPECT_EQ(CToolDialog::s_live, 1);
    EXPECT_TRUE(first->IsWindowVisible());  // its template says WS_VISIBLE
    EXPECT_EQ(newestModelessDialog(), first->m_hWnd);
    EXPECT_EQ(activeWindow(), first->m_hWnd);
    // Activation loaded the pick button's picture from the host library's resources.
    HWND pick = findControl(first->m_hWnd, IDC_PICK);
    ASSERT_NE(pick->bitmap, nullptr);
    EXPECT_EQ(pick->bitmap->picture->width, 16);

    Actions tool(*first);
    tool.type(IDC_X, "5");  // "2" becomes "25"
    tool.click(IDC_CALCULATE);
    EXPECT_EQ(windowText(findControl(first->m_hWnd, IDC_RESULT)), "50");
    EXPECT_THROW(tool.type(IDC_RESULT, "1"), ActionError);  // read-only

    first->ShowWindow(SW_HIDE);
    EXPECT_EQ(newestModelessDialog(), nullptr);
    EXPECT_EQ(activeWindow(), nullptr);
    EXPECT_THROW(tool.click(IDC_CALCULATE), ActionError);  // nobody can click a hidden dialog

    showToolDialog(nullptr);  // the same dialog comes back, with its values
    EXPECT_EQ(theToolDialog, first);
    EXPECT_EQ(CToolDialog::s_live, 1);
    EXPECT_TRUE(first->IsWindowVisible());
    EXPECT_EQ(windowText(findControl(first->m_hWnd, IDC_X)), "25");

    tool.click(IDCANCEL);  // its close button destroys the window; the object deletes itself
    EXPECT_FALSE(tool.alive());
    EXPECT_EQ(theToolDialog, nullptr);
    EXPECT_EQ(CToolDialog::s_live, 0);
    EXPECT_FALSE(CToolDialog::s_freedWhileKnown);
    EXPECT_THROW(tool.click(IDC_CALCULATE), ActionError);

    showToolDialog(nullptr);  // a new one, from the defaults
    ASSERT_NE(theToolDialog, nullptr);
    EXPECT_EQ(CToolDialog::s_live, 1);
    EXPECT_EQ(windowText(findControl(theToolDialog->m_hWnd, IDC_X)), "2");
    Actions second(*theToolDialog);
    second.close();  // the close box goes the same way
    EXPECT_EQ(theToolDialog, nullptr);
    EXPECT_EQ(CToolDialog::s_live, 0);
    EXPECT_FALSE(CToolDialog::s_freedWhileKnown);
}

TEST_F(UiTest, TheNewestVisibleModelessDialogTakesTheLines) {
    showToolDialog(nullptr);
    CToolDialog* tool = theToolDialog;
    CFieldsDialog fields;
    ASSERT_TRUE(fields.Create(IDD_FIELDS));
    EXPECT_EQ(newestModelessDialog(), tool->m_hWnd);  // the fields dialog was made hidden
    fields.ShowWindow(SW_SHOW);
    EXPECT_EQ(newestModelessDialog(), fields.m_hWnd);
    EXPECT_EQ(fields.m_activations, (std::vector<UINT>{WA_ACTIVE}));
    perform(newestModelessDialog(), "@set 202 4");
    EXPECT_EQ(fields.m_a, 4);
    tool->GetDlgItem(IDC_X)->SetFocus();  // focusing the other dialog's control activates it
    EXPECT_EQ(activeWindow(), tool->m_hWnd);
    EXPECT_EQ(fields.m_activations, (std::vector<UINT>{WA_ACTIVE, WA_INACTIVE}));
    fields.DestroyWindow();
    EXPECT_EQ(fields.m_hWnd, nullptr);
    EXPECT_EQ(newestModelessDialog(), tool->m_hWnd);
    perform(newestModelessDialog(), "@click CANCEL");
    EXPECT_EQ(theToolDialog, nullptr);
}

TEST_F(UiTest, AnObjectDeletedBeforeItsWindowTakesTheWindowAlong) {
    auto* fields = new CFieldsDialog;
    ASSERT_TRUE(fields->Create(IDD_FIELDS));
    const WindowRef window(fields->m_hWnd);
    delete fields;
    EXPECT_FALSE(window.alive());
}

}  // namespace
}  // namespace cadui::testing
