// How texts are cut into lines and their mnemonics read: the statics and message boxes rely on it.
#include "WindowTest.h"
#include "paint.h"

// After the tests' headers: the display's headers define names they use.
#include <FL/fl_draw.H>

namespace cadui::testing {
namespace {

using screen::paint::Line;

std::vector<std::string> linesOf(std::string_view text, const std::vector<Line>& lines) {
    std::vector<std::string> out;
    for (const Line& line : lines) out.emplace_back(text.substr(line.begin, line.end - line.begin));
    return out;
}

std::vector<std::string> wrapped(std::string_view text, int limit) {
    fl_font(screen::paint::kFont, 13);
    return linesOf(text, screen::paint::wrap(text, limit));
}

// What a text measures: the face's own widths, and half an em for each blank, as the dialogs' font has.
int widthOf(const std::string& text) {
    fl_font(screen::paint::kFont, 13);
    double width = 0;
    std::size_t run = 0;
    for (std::size_t blank = text.find(' '); run <= text.size(); blank = text.find(' ', run)) {
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        width += fl_width(text.c_str() + run, static_cast<int>(end - run));
        if (blank == std::string::npos) break;
        width += 13 / 2.0;
        run = blank + 1;
    }
    return static_cast<int>(width + 0.5);
}

TEST(Paint, LinesBreakAtBlanksOrBetweenChineseCharactersAndNeverRunOver) {
    const int cjk = widthOf("输");
    struct Case {
        std::string text;
        int limit;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"有不正确的输入，", 0, {"有不正确的输入，"}},            // no limit: its own lines only
        {"有不正确的输入，", 4 * cjk, {"有不正确", "的输入，"}},  // anywhere between Chinese
        {"press the OK button", widthOf("press the OK"), {"press the OK", "button"}},  // at blanks
        {"A不能小于等于0", 3 * cjk, {"A不能", "小于等", "于0"}},                       // Latin beside Chinese
        {"1234567890", widthOf("1234"), {"1234", "5678", "90"}},  // a word wider than the line is cut
        {"注意：\n按 是(Y)钮", 0, {"注意：", "按 是(Y)钮"}},      // its own breaks
        {"line\r\n", 0, {"line", ""}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = wrapped(c.text, c.limit);
        EXPECT_EQ(lines, c.lines) << c.text;
        for (const std::string& line : lines) {
            if (c.limit > 0 && line.size() > 1) {
                EXPECT_LE(widthOf(line), c.limit) << line;
            }
        }
    }
}

TEST(Paint, BlanksAreHalfAnEmWideAsInTheDialogsFont) {
    // A caption that leaves room with ten blanks for a list set into it: 60 pixels at 12, as 宋体 9 has.
    EXPECT_EQ(screen::paint::textWidth("          ", 12, false), 60);
    EXPECT_EQ(screen::paint::textWidth("请选择          示意图：", 12, false),
              screen::paint::textWidth("请选择示意图：", 12, false) + 60);
}

TEST(Paint, AMnemonicIsTheCharacterAfterASingleAmpersand) {
    struct Case {
        const char* text;
        const char* shown;
        std::size_t underline;
    };
    const Case cases[] = {
        {"是(&Y)", "是(Y)", 4},
        {"&&A&b", "&Ab", 2},
        {"确认", "确认", std::string::npos},
        {"end&", "end", std::string::npos},
    };
    for (const Case& c : cases) {
        const screen::paint::Mnemonic m = screen::paint::mnemonic(c.text);
        EXPECT_EQ(m.text, c.shown) << c.text;
        EXPECT_EQ(m.underline, c.underline) << c.text;
    }
}

}  // namespace
}  // namespace cadui::testing
