// Message maps and run-time class information: routing to the most derived entry, chaining to the base's
// map, ranges of ids, window and user messages, the default processing behind them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "UiTest.h"

namespace cadui::testing {
namespace {

// A private message above WM_USER, routed by ON_MESSAGE.
constexpr UINT WM_TEST = WM_USER + 5;

// The base map handles 1001 alone and shares 1002 with the derived map, so the tests can tell
// which entry wins.
class CBaseTarget : public CDialog {
public:
    CBaseTarget() : CDialog(IDD_FIELDS_ONLY_HERE) {}
    std::vector<std::string> calls;

protected:
    afx_msg void OnBaseOnly() { calls.push_back("base only"); }
    afx_msg void OnOverridden() { calls.push_back("base"); }
    // The 42 returned here comes back as SendMessage's result.
    afx_msg LRESULT OnTest(WPARAM wParam, LPARAM lParam) {
        calls.push_back("test " + std::to_string(wParam) + " " + std::to_string(lParam));
        return 42;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CDialog)
    ON_BN_CLICKED(1001, OnBaseOnly)
    ON_BN_CLICKED(1002, OnOverridden)
    ON_MESSAGE(WM_TEST, OnTest)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
protected:
    afx_msg void OnDerived() { calls.push_back("derived"); }
    afx_msg void OnRange(UINT id) { calls.push_back("range " + std::to_string(id)); }
    // After recording, the command goes on to the base, so the default processing still happens.
    afx_msg void OnSysCommand(UINT id, LPARAM lParam) {
        calls.push_back("syscommand " + std::to_string(id));
        CBaseTarget::OnSysCommand(id, lParam);
    }
    // This returns the large icon set by SetIcon, so WM_QUERYDRAGICON answers with that handle.
    afx_msg HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(GetIcon(TRUE)); }
    // Records the call instead of ending the dialog, so the window stays for later commands.
    afx_msg void OnOK() override { calls.push_back("ok"); }
    DECLARE_MESSAGE_MAP()
};

// The entry for 1002 here is found before the base's entry. The range 1010 to 1019 is inclusive
// and matches only EN_CHANGE.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_BN_CLICKED(1002, OnDerived)
    ON_CONTROL_RANGE(EN_CHANGE, 1010, 1019, OnRange)
    ON_WM_SYSCOMMAND()
    ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

LRESULT command(CWnd& target, int id, UINT code) {
    // The id goes in the low word and the notification code in the high word; lParam 0 means no
    // control handle is given.
    return target.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code), 0);
}

TEST_F(UiTest, MessagesGoToTheMostDerivedEntryThenTheBaseMaps) {
    CDerivedTarget target;
    ASSERT_TRUE(target.Create(IDD_FIELDS_ONLY_HERE));
    command(target, 1001, BN_CLICKED);  // only the base maps it
    command(target, 1002, BN_CLICKED);  // both do: the derived entry wins
    command(target, 1010, EN_CHANGE);   // the ends of a range and one inside
    command(target, 1015, EN_CHANGE);
    command(target, 1019, EN_CHANGE);
    command(target, 1020, EN_CHANGE);   // outside: nobody
    command(target, 1010, BN_CLICKED);  // another code: nobody
    command(target, IDOK, BN_CLICKED);  // CDialog's map, calling the virtual OnOK
    EXPECT_EQ(target.SendMessage(WM_TEST, 7, 8), 42);
    // Each call is recorded once, in sending order; the unmatched commands left nothing.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"base only", "derived", "range 1010", "range 1015",
                                                      "range 1019", "ok", "test 7 8"}));
    target.DestroyWindow();
}

TEST_F(UiTest, UnhandledPartsOfAMessageGetTheDefaultProcessing) {
    CDerivedTarget target;
    ASSERT_TRUE(target.Create(IDD_FIELDS_ONLY_HERE));
    HICON icon = LoadIcon(testProgram(), MAKEINTRESOURCE(IDI_TOOL));
    ASSERT_NE(icon, nullptr);
    target.SetIcon(icon, TRUE);
    EXPECT_EQ(target.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(icon));
    target.ShowWindow(SW_SHOW);
    ASSERT_TRUE(target.IsWindowVisible());
    // The handler passes SC_CLOSE on; the default turns it into WM_CLOSE, then into Cancel, which ends it.
    target.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    // 61536 is SC_CLOSE written in decimal.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"syscommand 61536"}));
    // The dialog is only hidden by Cancel, not destroyed, so it still has to be destroyed below.
    EXPECT_FALSE(target.IsWindowVisible());
    target.DestroyWindow();
}

// An error a handler throws and leaves uncaught.
class CTestError : public CException {
public:
    explicit CTestError(std::string text) : m_text(std::move(text)) {}
    BOOL GetErrorMessage(LPTSTR buffer, UINT size, UINT* = nullptr) const override {
        // Returning FALSE for an empty text or a zero size makes the reporter show its fallback
        // message, kNoErrorMessage.
        if (m_text.empty() || size == 0) return FALSE;
        // snprintf cuts the text to size bytes, terminator included.
        std::snprintf(buffer, size, "%s", m_text.c_str());
        return TRUE;
    }

private:
    std::string m_text;
};

class CThrowingTarget : public CDialog {
public:
    CThrowingTarget() : CDialog(IDD_FIELDS_ONLY_HERE) {}
    std::string text;
    int handled = 0;

protected:
    afx_msg void OnThrow() {
        ++handled;
        // The exception leaves the handler. The framework reports it, the command returns 0, and
        // the window stays.
        throw CTestError(text);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingTarget, CDialog)
    ON_BN_CLICKED(1001, OnThrow)
END_MESSAGE_MAP()

TEST_F(UiTest, AnErrorAHandlerLeavesIsReportedAndTheWindowGoesOn) {
    CThrowingTarget target;
    ASSERT_TRUE(target.Create(IDD_FIELDS_ONLY_HERE));
    target.text = "服务器拒绝了调用";
    EXPECT_EQ(command(target, 1001, BN_CLICKED), 0);
    target.text.clear();
    command(target, 1001, BN_CLICKED);
    EXPECT_EQ(target.handled, 2);
    // The second throw carried an empty text, so the fallback message appears in its place.
    EXPECT_EQ(presenter.messages, (std::vector<std::string>{"服务器拒绝了调用", kNoErrorMessage}));
    EXPECT_TRUE(isWindow(target.m_hWnd));
    target.DestroyWindow();
}

TEST(MessageMaps, RunTimeClassesNameTheirClassAndBase) {
    const std::vector<std::string> chain = [] {
        std::vector<std::string> names;
        // The walk follows m_pBaseClass up to the root, whose base is null.
        for (const CRuntimeClass* c = RUNTIME_CLASS(CToolDialog); c != nullptr; c = c->m_pBaseClass) {
            names.push_back(c->m_lpszClassName);
        }
        return names;
    }();
    EXPECT_EQ(chain, (std::vector<std::string>{"CToolDialog", "CAcUiDialog", "CAdUiDialog", "CAdUiBaseDialog",
                                               "CDialog", "CWnd", "CCmdTarget", "CObject"}));
    // The recorded size matches sizeof, and there is no create function because the class is only
    // DYNAMIC.
    EXPECT_EQ(RUNTIME_CLASS(CToolDialog)->m_nObjectSize, static_cast<int>(sizeof(CToolDialog)));
    EXPECT_EQ(RUNTIME_CLASS(CToolDialog)->m_pfnCreateObject, nullptr);

    CToolDialog tool;
    EXPECT_STREQ(tool.GetRuntimeClass()->m_lpszClassName, "CToolDialog");
    EXPECT_TRUE(tool.IsKindOf(RUNTIME_CLASS(CAdUiBaseDialog)));
    EXPECT_TRUE(tool.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(tool.IsKindOf(RUNTIME_CLASS(CEdit)));
    // A class without its own information reports its nearest base that has some.
    CFieldsDialog fields;
    // CFieldsDialog declares no class information of its own, so it reports CDialog.
    EXPECT_STREQ(fields.GetRuntimeClass()->m_lpszClassName, "CDialog");
    CAcUiEdit edit;
    EXPECT_TRUE(edit.IsKindOf(RUNTIME_CLASS(CEdit)));
    CAcUiSelectButton select;
    // The select button is a kind of pick button, which is in turn a CButton.
    EXPECT_TRUE(select.IsKindOf(RUNTIME_CLASS(CAcUiPickButton)));
    EXPECT_TRUE(select.IsKindOf(RUNTIME_CLASS(CButton)));
}

TEST_F(UiTest, HostDialogsThatMapTheKeepFocusMessageKeepTheFocus) {
    // This creates the modeless tool dialog and stores it in theToolDialog.
    showToolDialog(nullptr);
    ASSERT_NE(theToolDialog, nullptr);
    Actions tool(*theToolDialog);
    EXPECT_EQ(tool.send(WM_ACAD_KEEPFOCUS), TRUE);
    CFieldsDialog fields;
    presenter.onModal([](Actions& a) { EXPECT_EQ(a.send(WM_ACAD_KEEPFOCUS), 0); });  // not mapped
    fields.DoModal();
    // Closing destroys the window, and the dialog deletes itself.
    tool.close();
}

}  // namespace
}  // namespace cadui::testing
