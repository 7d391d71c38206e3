// What a dialog program stands on: its application object, the system menu and its commands, the help
// command, painting, and the script driver reading a program's script file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <sstream>
#include <string>

#include <unistd.h>

#include "UiTest.h"
#include "cadui/script.h"
#include "cadwin/lines.h"

namespace cadui::testing {
namespace {

// A program's application object, which lives in the program's static storage for the test's length.
class CTestApp : public CWinApp {
public:
    // The application name is given to the base class and read back as m_pszAppName.
    CTestApp() : CWinApp("测试") {}
    std::vector<std::string> calls;
    BOOL m_initResult = FALSE;

    // Records the call and captures the resource handle current at that moment, then answers
    // whatever the test put in m_initResult.
    BOOL InitInstance() override {
        calls.push_back("init");
        resources = AfxGetResourceHandle();
        return m_initResult;
    }
    // 7 is the code AfxWinMain is expected to return on both paths.
    int ExitInstance() override {
        calls.push_back("exit");
        return 7;
    }
    HINSTANCE resources = nullptr;

protected:
    DECLARE_MESSAGE_MAP()
};

// ID_HELP is routed to the base class's OnHelp, which is how the dialog's help command reaches the
// application.
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

class ApplicationTest : public UiTest {
protected:
    // The application object is built after the base set-up, in static storage, and construction
    // alone makes it what AfxGetApp returns.
    void SetUp() override {
        UiTest::SetUp();
        app = new (storage) CTestApp;
    }
    // Placement new needs an explicit destructor call; the object goes before the base tears down.
    void TearDown() override {
        app->~CTestApp();
        UiTest::TearDown();
    }
    CTestApp* app = nullptr;

private:
    // Storage sized and aligned for one CTestApp, reused by each test.
    alignas(CTestApp) static unsigned char storage[sizeof(CTestApp)];
};
alignas(CTestApp) unsigned char ApplicationTest::storage[sizeof(CTestApp)];

TEST_F(ApplicationTest, TheApplicationObjectIsTheProgramsAndRunsItsInstance) {
    EXPECT_EQ(AfxGetApp(), app);
    EXPECT_STREQ(app->m_pszAppName, "测试");
    EXPECT_STREQ(app->m_pszExeName, "ui_tests");
    EXPECT_EQ(AfxGetInstanceHandle(), testProgram());
    EXPECT_NE(app->LoadIcon(IDI_TOOL), nullptr);

    // InitInstance runs with the program's resources current; FALSE ends the program with ExitInstance's
    // code, TRUE goes on to Run, which has only ExitInstance left to do.
    AfxSetResourceHandle(nullptr);
    // The resource handle was cleared just before, so resources matches testProgram() only if
    // AfxWinMain sets it before InitInstance runs.
    EXPECT_EQ(AfxWinMain(), 7);
    EXPECT_EQ(app->resources, testProgram());
    app->m_initResult = TRUE;
    EXPECT_EQ(AfxWinMain(), 7);
    // Each AfxWinMain ran InitInstance and then ExitInstance exactly once, whatever InitInstance
    // answered.
    EXPECT_EQ(app->calls, (std::vector<std::string>{"init", "exit", "init", "exit"}));
}

// Both a.help() and the @help line reach the application's OnHelp, which reports a help file named
// after the program: two identical messages.
TEST_F(ApplicationTest, TheHelpCommandGoesFromTheDialogToTheApplication) {
    CFieldsDialog dialog;
    presenter.onModal([](Actions& a) {
        a.help();
        perform(a.dialog(), "@help");
        a.click(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_EQ(presenter.messages, (std::vector<std::string>(2, "无法打开帮助文件 ui_tests.HLP。")));
}

// Plain UiTest builds no application object, so the help command ends at the dialog and reports
// nothing.
TEST_F(UiTest, WithoutAnApplicationObjectCommandsStayWithTheDialog) {
    ASSERT_EQ(AfxGetApp(), nullptr);
    CFieldsDialog dialog;
    presenter.onModal([](Actions& a) {
        a.help();
        a.click(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(presenter.messages.empty());
}

// The standard menu holds only Close (61536); the dialog adds a separator and About (16).
TEST_F(UiTest, TheSystemMenuHoldsCloseAndWhatTheDialogAdds) {
    CProgramDialog dialog;
    presenter.onModal([&](Actions& a) {
        EXPECT_EQ(a.showSystemMenu(), "61536 \"关闭(&C)\\tAlt+F4\"\n-\n16 \"关于 测试(&A)...\"\n");
        EXPECT_EQ(perform(a.dialog(), "@sysmenu"), a.showSystemMenu());
        // The command is taken in decimal here and in hex on the next line, and both are
        // delivered.
        perform(a.dialog(), "@sysmenu 16");
        perform(a.dialog(), "@sysmenu 0x10");
        EXPECT_TRUE(a.alive());
        CMenu* menu = dialog.GetSystemMenu(FALSE);
        // EnableMenuItem returns the item's previous state. A grayed item is refused by
        // sysCommand, shown as disabled and never delivered, so it is not recorded.
        EXPECT_EQ(menu->EnableMenuItem(IDM_ABOUT, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
        EXPECT_THROW(a.sysCommand(IDM_ABOUT), ActionError);
        EXPECT_EQ(a.showSystemMenu(), "61536 \"关闭(&C)\\tAlt+F4\"\n-\n16 \"关于 测试(&A)...\" disabled\n");
        // Close takes the default processing: the close box, which is Cancel.
        perform(a.dialog(), "@sysmenu 61536");
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Two About commands and the Close; the refused third About is absent.
    EXPECT_EQ(dialog.sysCommands, (std::vector<UINT>{IDM_ABOUT, IDM_ABOUT, SC_CLOSE}));
}

// After the two inserts the order is 10, 11, separator, 12, 13: inserting by command puts the new
// item before 13, and inserting at position 0 puts it first.
TEST_F(UiTest, MenusFindTheirItemsByCommandOrByPosition) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 11, "一");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, 13, "三");
    menu.InsertMenu(13, MF_BYCOMMAND, 12, "二");
    menu.InsertMenu(0, MF_BYPOSITION, 10, "零");
    EXPECT_EQ(menu.GetMenuItemCount(), 5u);
    std::vector<UINT> ids;
    for (int i = 0; i < 6; ++i) ids.push_back(menu.GetMenuItemID(i));
    // A separator and the out-of-range position 5 both give -1.
    EXPECT_EQ(ids, (std::vector<UINT>{10, 11, static_cast<UINT>(-1), 12, 13, static_cast<UINT>(-1)}));
    CString text;
    // The count is in bytes: "二" is 3 bytes of UTF-8.
    EXPECT_EQ(menu.GetMenuString(3, text, MF_BYPOSITION), 3);
    EXPECT_EQ(text, CString("二"));
    EXPECT_EQ(menu.EnableMenuItem(13, MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.EnableMenuItem(99, MF_ENABLED), static_cast<UINT>(-1));
    // Position 1 held 11, so the removal by command that follows finds nothing.
    EXPECT_TRUE(menu.RemoveMenu(1, MF_BYPOSITION));
    EXPECT_FALSE(menu.RemoveMenu(11, MF_BYCOMMAND));
    EXPECT_TRUE(menu.DeleteMenu(12, MF_BYCOMMAND));
    EXPECT_EQ(menu.GetMenuItemCount(), 3u);
    EXPECT_EQ(CMenu::FromHandle(menu.GetSafeHmenu()), &menu);
    EXPECT_TRUE(menu.DestroyMenu());
    // A destroyed menu reports -1 items.
    EXPECT_EQ(menu.GetMenuItemCount(), static_cast<UINT>(-1));
}

TEST_F(UiTest, RevertingTheSystemMenuPutsBackTheStandardOne) {
    CProgramDialog dialog;
    presenter.onModal([&](Actions& a) {
        // Reverting returns null and drops the dialog's additions, About included.
        EXPECT_EQ(dialog.GetSystemMenu(TRUE), nullptr);
        EXPECT_EQ(a.showSystemMenu(), "61536 \"关闭(&C)\\tAlt+F4\"\n");
        try {
            a.sysCommand(IDM_ABOUT);
            ADD_FAILURE() << "a command the menu no longer has was taken";
        } catch (const ActionError& error) {
            EXPECT_STREQ(error.what(), "the system menu has no command 16");
        }
        a.click(IDCANCEL);
    });
    dialog.DoModal();
    EXPECT_TRUE(dialog.sysCommands.empty());

    // A dialog whose template gives it no system menu has none to add to.
    CDialog plain(IDD_STATEMENTS);
    // Created modelessly from a template without a system menu.
    ASSERT_TRUE(plain.Create(IDD_STATEMENTS));
    EXPECT_EQ(plain.GetSystemMenu(FALSE), nullptr);
    plain.ShowWindow(SW_SHOW);
    // With no system menu, even Close cannot be sent.
    EXPECT_THROW(Actions(plain).sysCommand(SC_CLOSE), ActionError);
    plain.DestroyWindow();
}

// A paint handler's device context marks the window painted; its drawing reaches no screen here.
class CIconPainter : public CDialog {
public:
    CIconPainter() : CDialog(IDD_FIELDS_ONLY_HERE) {}
    int paints = 0;
    BOOL drew = FALSE;

protected:
    // Centres the icon: with a 32-pixel icon and a client 100 wide, x = (100 - 32 + 1) / 2 = 34.
    afx_msg void OnPaint() {
        ++paints;
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
        drew = dc.DrawIcon(x, y, LoadIcon(nullptr, MAKEINTRESOURCE(IDI_TOOL)));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIconPainter, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(UiTest, APaintHandlersDeviceContextEndsThePaint) {
    CIconPainter dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIELDS_ONLY_HERE));
    dialog.ShowWindow(SW_SHOW);
    // Showing the window asks for a paint, which the idle run delivers once.
    runIdle();
    EXPECT_EQ(dialog.paints, 1);
    EXPECT_TRUE(dialog.drew);
    EXPECT_FALSE(dialog.m_hWnd->needsPaint);
    // CPaintDC cleared the pending paint, so a second idle run paints nothing.
    runIdle();
    EXPECT_EQ(dialog.paints, 1);  // nothing asked for another
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
    dialog.DestroyWindow();
}

// ---------------------------------------------------------------------------------------------------------
// A program's script file

class ScriptFileTest : public UiTest {
protected:
    // Runs the fields dialog modally from a script file; returns the transcript.
    std::string run(const std::string& script, CFieldsDialog& dialog) {
        // ctest runs the cases side by side, each in a process of its own: each writes a file of its own.
        const std::string path = ::testing::TempDir() + "ui_script_test_" + std::to_string(getpid()) + ".scr";
        // The temporary stream is flushed and closed at the end of the statement, before
        // ScriptFile opens the file.
        std::ofstream(path) << script;
        ScriptFile file("ui_tests", path, out, err);
        EXPECT_TRUE(file.isOpen());
        ScriptDriver driver(file);
        // The driver answers the modal loop from the script and is swapped out again afterwards.
        Presenter* previous = setPresenter(&driver);
        result = dialog.DoModal();
        // The first line left unread, if any, is kept for the tests that check where reading
        // stopped.
        rest = file.peekLine();
        failed = file.failed();
        setPresenter(previous);
        std::remove(path.c_str());
        std::string transcript = out.str();
        errors = err.str();
        // The temporary path is replaced with SCRIPT so the expected messages do not depend on the
        // temp directory.
        const std::size_t at = errors.find(path);
        if (at != std::string::npos) errors.replace(at, path.size(), "SCRIPT");
        return transcript;
    }
    std::ostringstream out, err;
    std::string errors;
    INT_PTR result = 0;
    std::optional<std::string> rest;
    bool failed = false;
};

// Lines are echoed after the "Dialog: " prompt, while the comment line is not. A message box
// prints [message], then its @answer line echoed without the prompt, then [answer].
TEST_F(ScriptFileTest, LinesAreEchoedAfterTheirPromptAndMessageBoxesTakeTheirAnswer) {
    CFieldsDialog dialog;
    const std::string transcript =
        run("; a comment\r\n"
            "@type 202 4\r\n"
            "@click 220\n"
            "@answer YES\n"
            "@show 202 212 222\n"
            "@set 203 x\n"
            "\n"
            "@click OK\n",
            dialog);
    // The @set to 203 brings up a box that gets OK with no @answer line, and the empty line is
    // echoed as a bare prompt.
    EXPECT_EQ(transcript,
              "Dialog: @type 202 4\n"
              "Dialog: @click 220\n"
              "[message] 继续吗？\n"
              "@answer YES\n"
              "[answer] YES\n"
              "Dialog: @show 202 212 222\n"
              "202 \"04\"\n"
              "212 \"是\"\n"
              "222 \"填入\"\n"
              "Dialog: @set 203 x\n"
              "[message] 请输入一个整数。\n"
              "[answer] OK\n"
              "Dialog: \n"
              "Dialog: @click OK\n"
              "[message] 请输入一个整数。\n"
              "[answer] OK\n");
    // The end of the script cancels the dialog that is still open.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(failed);
    EXPECT_EQ(errors, "");
}

// Each refusal prints its reason in the transcript and writes it to err as "ui_tests:
// SCRIPT:<line>:", and reading stops.
TEST_F(ScriptFileTest, ALineThatCannotBeTakenEndsTheScriptNamingIt) {
    struct Case {
        std::string script;
        std::string transcriptEnd;
        std::string error;
    };
    // A line past the longest a script may hold is refused as it is read, and nothing after it is read.
    const std::string pastLimit = "@set 201 " + std::string(cadwin::kLineLimit - 8, 'a');
    // The message quotes 80 bytes: "@set 201 " is 9 and the a's are 71. pastLimit itself is 9 +
    // kLineLimit - 8, one byte over the limit the message gives as 131072.
    const std::string tooLong =
        "The line \"@set 201 " + std::string(71, 'a') + "...\" is longer than 131072 bytes.";
    const Case cases[] = {
        {"@type 202 1\n@click 999\n@click OK\n",
         "Dialog: @click 999\nThe dialog \"字段测试\" cannot take \"@click 999\": the dialog has no control "
         "999.\n",
         "ui_tests: SCRIPT:2: The dialog \"字段测试\" cannot take \"@click 999\": the dialog has no control "
         "999.\n"},
        {"TFIELDS\n", "Dialog: TFIELDS\nThe dialog \"字段测试\" is open and cannot take \"TFIELDS\".\n",
         "ui_tests: SCRIPT:1: The dialog \"字段测试\" is open and cannot take \"TFIELDS\".\n"},
        {"@click 220\n@answer OK\n@click OK\n",
         "@answer OK\nThe message box cannot take \"@answer OK\": its buttons are YES, NO.\n[answer] YES\n",
         "ui_tests: SCRIPT:2: The message box cannot take \"@answer OK\": its buttons are YES, NO.\n"},
        {"@type 202 1\n" + pastLimit + "\n@click OK\n", "Dialog: @type 202 1\n" + tooLong + "\n",
         "ui_tests: SCRIPT:2: " + tooLong + "\n"},
        // Looked at for an answer to the message box: refused all the same.
        {"@click 220\n" + pastLimit + "\n@click OK\n", "[message] 继续吗？\n" + tooLong + "\n[answer] YES\n",
         "ui_tests: SCRIPT:2: " + tooLong + "\n"},
    };
    // out and err are emptied for each case because run only appends to them.
    for (const Case& c : cases) {
        out.str("");
        err.str("");
        CFieldsDialog dialog;
        const std::string transcript = run(c.script, dialog);
        EXPECT_TRUE(transcript.ends_with(c.transcriptEnd)) << transcript;
        EXPECT_EQ(errors, c.error);
        EXPECT_TRUE(failed);
        EXPECT_EQ(result, IDCANCEL) << "the dialog is cancelled when the script stops";
        EXPECT_EQ(rest, std::nullopt) << "nothing is read after the line that failed";
    }
}

// "@show 201" is 9 bytes and the spaces bring the line to exactly kLineLimit; the CR and LF are
// not counted.
TEST_F(ScriptFileTest, LinesUpToTheLimitAreTaken) {
    CFieldsDialog dialog;
    const std::string transcript = run(
        "@set 201 X\n@show 201" + std::string(cadwin::kLineLimit - 9, ' ') + "\r\n@click CANCEL\n", dialog);
    EXPECT_NE(transcript.find("201 \"X\"\nDialog: @click CANCEL\n"), std::string::npos)
        << transcript.substr(0, 200);
    EXPECT_FALSE(failed);
}

// Nothing a script line or a field holds acts on the terminal: the echo, what @show prints and the message
// naming the line show its control characters escaped, as cadhost shows them.
TEST_F(ScriptFileTest, ControlCharactersReachTheTerminalEscaped) {
    CFieldsDialog dialog;
    const std::string transcript =
        run("@set 201 red\x1B[31m\tbell\a\x7F\r \xC2\x9B\n@show 201\n@click 999\r\x1B[2J\t\"\n", dialog);
    EXPECT_EQ(
        transcript,
        "Dialog: @set 201 red\\x1B[31m\\tbell\\x07\\x7F\\r \\u009B\n"
        "Dialog: @show 201\n"
        "201 \"red\\x1B[31m\\tbell\\x07\\x7F\\r \\u009B\"\n"
        "Dialog: @click 999\\r\\x1B[2J\\t\"\n"
        "The dialog \"字段测试\" cannot take \"@click 999\\r\\x1B[2J\\t\\\"\": \"999\\r\\x1B[2J\" is not a "
        "control id.\n");
    EXPECT_EQ(errors,
              "ui_tests: SCRIPT:3: The dialog \"字段测试\" cannot take \"@click 999\\r\\x1B[2J\\t\\\"\": "
              "\"999\\r\\x1B[2J\" is not a control id.\n");
    // Only what is shown is escaped, and the field keeps the raw bytes.
    EXPECT_EQ(dialog.m_name, "red\x1B[31m\tbell\a\x7F\r \xC2\x9B") << "the text itself is kept as typed";
}

// A message quotes the first 80 bytes of a line, and of the part of it that is wrong, cut between characters.
TEST_F(ScriptFileTest, MessagesQuoteLongLinesCut) {
    const auto zhong = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "中";
        return text;
    };
    CFieldsDialog dialog;
    // The line is "@click 999 \"\" " (14 bytes) plus 30 characters of 3 bytes. 66 bytes of the cut
    // quote leave room for 22 characters; the wrong part is 3 bytes plus 25 characters (78 bytes),
    // since a 26th character would pass 80.
    run("@click 999 \"\" " + zhong(30) + "\n", dialog);
    EXPECT_EQ(errors, "ui_tests: SCRIPT:1: The dialog \"字段测试\" cannot take \"@click 999 \\\"\\\" " +
                          zhong(22) + "...\": unexpected \"\\\"\\\" " + zhong(25) + "...\".\n");
}

// ^C cancels the open dialog but is not a failure. The text typed before it stays in m_name, and
// the @show line is left unread.
TEST_F(ScriptFileTest, CaretCCancelsAndLaterLinesWait) {
    CFieldsDialog dialog;
    const std::string transcript = run("@type 201 X\n^C\n@show\n", dialog);
    EXPECT_EQ(transcript, "Dialog: @type 201 X\nDialog: ^C\n");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_name, "X");
    EXPECT_EQ(rest, std::optional<std::string>("@show"));
    EXPECT_FALSE(failed);
}

}  // namespace
}  // namespace cadui::testing
