// The standard text style's font by Windows version, run against the host with every Windows the module
// tells apart, and the module itself as the host loads it.
#include <gtest/gtest.h>

#include <optional>

#include "StandardFont.h"
#include "WindowsVersion.h"
#include "cadhost/database.h"
#include "cadhost/drawing.h"
#include "support/HostSession.h"

namespace cadhost {
namespace {

// What Windows answers: its version word and, unless it refuses, the version in its record.
struct Windows {
    DWORD word;
    std::optional<std::pair<DWORD, DWORD>> record{};  // major, minor
};

// Puts the answers of a Windows in place of this platform's, and counts the record requests.
class FakeWindows {
public:
    explicit FakeWindows(const Windows& windows) {
        quenvil::versionSource().versionWord = [word = windows.word] { return word; };
        quenvil::versionSource().versionRecord = [this, record = windows.record](OSVERSIONINFOA* info) {
            ++requests;
            sizeSeen = info->dwOSVersionInfoSize;
            if (!record) return FALSE;
            info->dwMajorVersion = record->first;
            info->dwMinorVersion = record->second;
            return TRUE;
        };
    }
    ~FakeWindows() { quenvil::versionSource() = {}; }
    FakeWindows(const FakeWindows&) = delete;
    FakeWindows& operator=(const FakeWindows&) = delete;

    int requests = 0;
    DWORD sizeSeen = 0;
};

std::string standardFont() {
    const Drawing& drawing = drawingOf(*host().documents().current()->database());
    return drawing.findStyle("STANDARD")->font;
}

std::string symbol(const std::string& name) {
    const auto& symbols = host().documents().current()->lispSymbols;
    auto found = symbols.find(name);
    return found == symbols.end() ? "nil" : formatLisp(found->second);
}

void setSymbol(const std::string& name, const std::string& text) {
    LispValue value;
    value.kind = LispValue::Str;
    value.text = text;
    host().documents().current()->lispSymbols[name] = value;
}

constexpr DWORD kNinety = 0x80000000;  // the version word's mark of the 9x family

TEST(StandardFont, EachWindowsGetsItsClassFontAndMark) {
    const struct {
        const char* what;
        Windows windows;
        int windowsClass;
        const char* font;
        bool markedXp;
    } cases[] = {
        {"Win32s", {kNinety | 0x03, {}}, 0, "simsun.ttf", false},
        {"Windows 95", {kNinety | 0x43B60004, {{4, 0}}}, 2, "simsun.ttf", false},
        {"Windows 98", {kNinety | 0x40000A04, {{4, 10}}}, 3, "simsun.ttf", false},
        {"Windows Me", {kNinety | 0x40005A04, {{4, 90}}}, 4, "宋体", true},
        {"Windows NT 4.0", {0x05650004, {{4, 0}}}, 5, "宋体", true},
        {"Windows 2000", {0x08930005, {{5, 0}}}, 6, "宋体", true},
        {"Windows XP", {0x0A280105, {{5, 1}}}, 7, "宋体", true},
        {"an NT 5.2", {0x0ECE0205, {{5, 2}}}, 1, "宋体", true},
        {"an NT 6.0", {0x17700006, {{6, 0}}}, 1, "宋体", true},
        {"an NT 10.0", {0x4A61000A, {{10, 0}}}, 1, "宋体", true},
        {"NT refusing the record", {0x0A280105, {}}, 1, "宋体", true},
        {"9x refusing the record", {kNinety | 0x40000A04, {}}, 2, "simsun.ttf", false},
    };
    for (const auto& c : cases) {
        testing::HostSession session;
        setSymbol("SYSISXP", "the user's");
        FakeWindows windows(c.windows);
        EXPECT_EQ(ClassifyWindowsVersion(), c.windowsClass) << c.what;
        // Win32s is known by its version word alone.
        EXPECT_EQ(windows.requests, c.windowsClass == 0 ? 0 : 1) << c.what;
        if (windows.requests > 0) {
            EXPECT_EQ(windows.sizeSeen, 148u) << c.what;
        }

        page_initapp();
        EXPECT_EQ(standardFont(), c.font) << c.what;
        EXPECT_EQ(symbol("SYSISXP"), c.markedXp ? "(\"xp\")" : "\"the user's\"") << c.what;
        EXPECT_EQ(session.transcript().find("[alert]"), std::string::npos) << c.what;
    }
}

// This platform is no Windows the module knows: its version word is of the NT family and it refuses the
// record, which makes the class of an NT-family Windows after XP.
TEST(StandardFont, ThisPlatformCountsAsALaterNtWindows) {
    testing::HostSession session;
    EXPECT_EQ(ClassifyWindowsVersion(), 1);
    page_initapp();
    EXPECT_EQ(standardFont(), "宋体");
    EXPECT_EQ(symbol("SYSISXP"), "(\"xp\")");
}

// The style command keeps what the style had besides its font, and makes the style current.
TEST(StandardFont, OnlyTheFontChanges) {
    testing::HostSession session(
        {"-STYLE STANDARD romans 2.5 0.8 15 y n", "-STYLE OTHER txt", "", "", "", "", ""});
    ASSERT_EQ(session.run(), 0);
    page_initapp();
    const Drawing& drawing = drawingOf(*host().documents().current()->database());
    const TextStyle& style = *drawing.findStyle("STANDARD");
    EXPECT_EQ(style.font, "宋体");
    EXPECT_EQ(style.height, 2.5);
    EXPECT_EQ(style.widthFactor, 0.8);
    EXPECT_EQ(style.obliquing, 15);
    EXPECT_FALSE(style.backwards);  // the module's "n" answers decide these two
    EXPECT_FALSE(style.upsideDown);
    EXPECT_EQ(drawing.currentStyle(), "STANDARD");
}

// The module adds no command; its one LISP function has code 0 in every drawing, and the drawing open when
// it loaded has its font.
TEST(StandardFont, TheModuleSetsTheFontAsItLoads) {
    testing::HostSession session;
    std::string error;
    ASSERT_NE(host().modules().load(std::string(STAGE_DIR) + "/Quenvilar.arx", error), nullptr) << error;
    EXPECT_EQ(standardFont(), "宋体");
    EXPECT_EQ(symbol("SYSISXP"), "(\"xp\")");
    EXPECT_TRUE(host().commandStack().list().empty());
    host().documents().newDocument();
    EXPECT_EQ(standardFont(), "txt");
    for (const auto& doc : host().documents().all()) {
        ASSERT_EQ(doc->lispFunctions.size(), 1u) << doc->docTitle();
        EXPECT_EQ(doc->lispFunctions.at("PAGE_INITAPP").code, 0) << doc->docTitle();
    }
}

// Without a drawing the host refuses the style command: the module says so.
TEST(StandardFont, ARefusedStyleCommandIsReported) {
    testing::HostSession session;
    host().documents().closeAll();
    page_initapp();
    EXPECT_NE(session.transcript().find("[alert] 操作失败\n"), std::string::npos) << session.transcript();
    EXPECT_FALSE(host().console().failed());
}

}  // namespace
}  // namespace cadhost
