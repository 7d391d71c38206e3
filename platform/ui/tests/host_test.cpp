// The dialogs in the host: modules' templates kept apart, the command line driving modal and modeless
// dialogs in an in-process session, and a module's windows closed when it goes.
#include <gtest/gtest.h>

#include "cadui/module.h"
#include "cadui/window.h"
#include "support/HostSession.h"

namespace cadhost {
namespace {

const std::string kFirst = std::string(TEST_MODULE_DIR) + "/UITEST1.arx";
const std::string kSecond = std::string(TEST_MODULE_DIR) + "/UITEST2.arx";

// Dialogs still open (the host's frame is always there).
std::vector<std::string> openDialogs() {
    std::vector<std::string> captions;
    for (HWND window : cadui::topLevelWindows()) {
        if (window->kind == cadui::WindowKind::Dialog) captions.push_back(window->text);
    }
    return captions;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DialogsInTheHost, EachModuleShowsItsOwnTemplates) {
    testing::HostSession session({"LOAD " + kFirst, "LOAD " + kSecond, "UITEST1.TFIELDS", "@show OK 212",
                                  "@click CANCEL", "UITEST2.TFIELDS", "@show", "@click CANCEL",
                                  "UITEST2.TONLYFIRST", "UITEST1.TMISSING"});
    EXPECT_EQ(session.run(), 0);
    const std::string transcript = session.transcript();
    EXPECT_TRUE(contains(transcript, "Dialog: @show OK 212\nOK \"确认\"\n212 \"\"\n")) << transcript;
    EXPECT_TRUE(contains(
        transcript, "Dialog: @show\n-1 \"第二个模块的对话框\"\n201 \"\"\nOK \"确认\"\nCANCEL \"取消\"\n"))
        << transcript;
    EXPECT_TRUE(contains(transcript, "UITEST2 TFIELDS returned 2\n")) << transcript;
    EXPECT_TRUE(contains(transcript, "TONLYFIRST returned -1\n"))
        << transcript;  // UITEST1's template is not taken
    EXPECT_TRUE(contains(transcript, "TMISSING returned -1\n")) << transcript;
    EXPECT_TRUE(openDialogs().empty());
}

TEST(DialogsInTheHost, AModalDialogTakesTheLinesUntilItEnds) {
    testing::HostSession session(
        {"LOAD " + kFirst, "TFIELDS", "", "@type 202 4", "^C", "TFIELDS", "@set 203 9"});
    EXPECT_EQ(session.run(), 0);  // the input ends while the second dialog is open: it is cancelled
    const std::string transcript = session.transcript();
    EXPECT_TRUE(contains(transcript, "Dialog: ^C\nTFIELDS returned 2: name=HEA01 a=12.54 n=8")) << transcript;
    EXPECT_TRUE(contains(transcript, "Dialog: @set 203 9\nTFIELDS returned 2: name=HEA01 a=12.5 n=9"))
        << transcript;
    EXPECT_TRUE(openDialogs().empty());
}

TEST(DialogsInTheHost, LinesAtTheCommandPromptReachTheModelessDialog) {
    testing::HostSession session({"LOAD " + kFirst, "TTOOL", "@type 230 5", "@click 232", "@show 231"});
    EXPECT_EQ(session.run(), 0);
    EXPECT_TRUE(contains(session.transcript(), "Command: @show 231\n231 \"50\"\n")) << session.transcript();
    EXPECT_EQ(openDialogs(), (std::vector<std::string>{"工具"}));
    // A module that goes takes its windows along, while its code is there to close them.
    EXPECT_EQ(session.run({"UNLOAD UITEST1", "@click 232"}), 1);
    EXPECT_TRUE(openDialogs().empty());
    EXPECT_TRUE(contains(session.transcript(), "No dialog is shown to take \"@click 232\"."))
        << session.transcript();
}

TEST(DialogsInTheHost, AModuleIsAnExtensionLibraryWhileItIsLoaded) {
    testing::HostSession session;
    const std::size_t before = AfxDynLinkLibraryCount();
    std::string error;
    ASSERT_NE(host().modules().load(kFirst, error), nullptr) << error;
    EXPECT_EQ(AfxDynLinkLibraryCount(), before + 1);
    ASSERT_TRUE(host().modules().unload("UITEST1", error)) << error;
    EXPECT_EQ(AfxDynLinkLibraryCount(), before);
}

TEST(DialogsInTheHost, ASessionEndingWithADialogOpenLeavesNoneBehind) {
    {
        testing::HostSession session({"LOAD " + kFirst, "TTOOL"});
        EXPECT_EQ(session.run(), 0);
        EXPECT_EQ(openDialogs().size(), 1u);
    }
    EXPECT_TRUE(openDialogs().empty());
    testing::HostSession next({"LOAD " + kFirst, "TTOOL", "@show 230"});
    EXPECT_EQ(next.run(), 0);
    EXPECT_TRUE(contains(next.transcript(), "230 \"2\"\n")) << next.transcript();
}

}  // namespace
}  // namespace cadhost
