// How texts are cut into lines and their mnemonics read, which the statics and message boxes rely on, and
// how the controls draw them.
#include "Drawing.h"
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

// A text that its box cannot show whole in this face but could in the dialogs' own font (half an em a Latin
// letter, digit or blank, a whole em a CJK character) is broken as that font breaks it and drawn condensed
// to the box; any other text is laid out as the face has it. At 13 pixels: "H2=" is 19.5 wide in the
// dialogs' font, "请调整H A B C或D" 4 × 13 + 8 × 6.5 = 104, "A不能小于等于0" 6 × 13 + 2 × 6.5 = 91.
TEST(Paint, AStaticTooNarrowForThisFaceButNotForTheDialogsFontIsCondensed) {
    struct Case {
        std::string text;
        std::uint32_t style;
        int w, h;
        std::vector<std::string> lines;
        bool condensed;
    };
    const std::vector<Case> cases{
        {"H2=", SS_LEFT, 22, 13, {"H2="}, true},
        {"H2=", SS_LEFTNOWORDWRAP, 22, 13, {"H2="}, true},
        {"请调整H A B C或D", SS_LEFT, 111, 13, {"请调整H A B C或D"}, true},
        {"A=", SS_LEFT, 16, 13, {"A="}, false},                              // fits as it is
        {"A不能小于等于0", SS_LEFT, 80, 13, {"A不能小于等", "于0"}, false},  // too long in either font
        {"H2=", SS_LEFT, 22, 28, {"H2", "="}, false},                        // the box shows both lines
        // Three lines of this face in a box of two, but two of the dialogs' font: broken as that font does.
        {"HHHHHH HHHHHH", SS_LEFT, 40, 28, {"HHHHHH", "HHHHHH"}, true},
    };
    fl_font(screen::paint::kFont, 13);
    for (const Case& c : cases) {
        const screen::paint::TextStyle style = screen::paint::staticText(c.style, 13);
        const screen::paint::Layout laid = screen::paint::layout(c.text, c.w, c.h, style);
        std::vector<std::string> lines;
        bool condensed = false;
        for (const auto& row : laid.rows) {
            const std::string line = laid.shown.substr(row.line.begin, row.line.end - row.line.begin);
            lines.push_back(line);
            condensed = condensed || row.scale < 1;
            EXPECT_EQ(row.width, row.scale < 1 ? c.w : widthOf(line)) << c.text;
        }
        EXPECT_EQ(lines, c.lines) << c.text;
        EXPECT_EQ(condensed, c.condensed) << c.text;
    }
    screen::paint::TextStyle plain = screen::paint::staticText(SS_LEFT, 13);
    plain.condense = false;
    EXPECT_EQ(screen::paint::layout("H2=", 22, 13, plain).rows.size(), 2u);
}

// Drawn condensed, every character of the text shows in the box: fifteen capitals H with blanks between,
// 188.5 pixels in the dialogs' font and about 226 in this face, in the status static's 192 show all their
// thirty stems side by side.
TEST_F(WindowTest, ACondensedStaticShowsEveryCharacterInItsBox) {
    CFieldsDialog dialog;
    duringModal([&](HWND window) {
        dialog.m_status.SetWindowText("H H H H H H H H H H H H H H H");
        screen::settle();
        const Fl_Widget& widget = widgetOf(window, IDC_STATUS);
        const std::vector<std::uint32_t> shown =
            pixels(xid(window), widget.x(), widget.y(), widget.w(), widget.h());
        const auto dark = [](std::uint32_t rgb) { return (rgb & 0xFF) < 0x80; };
        int stems = 0;  // dark runs across the row that crosses most of them
        for (int y = 0; y < widget.h(); ++y) {
            int runs = 0;
            for (int x = 0; x < widget.w(); ++x) {
                const std::size_t at = static_cast<std::size_t>(y * widget.w() + x);
                if (dark(shown[at]) && (x == 0 || !dark(shown[at - 1]))) ++runs;
            }
            stems = std::max(stems, runs);
        }
        EXPECT_EQ(stems, 30);
        xdo({"key", "Escape"});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Every control draws its text whole, as the text drawn on its own with room to spare: the face's
// ideographs rise higher above the baseline than the dialogs' own font's, and the tops of "不", "于", "正",
// "开" and "警" must not be cut off (they would read "小", "亍", "止", "廾"), nor the bottoms of any.
TEST_F(WindowTest, EveryControlDrawsItsTextWhole) {
    CDialog dialog(IDD_TEXTS);
    duringModal([&](HWND window) {
        dialog.GetDlgItem(IDC_TEXT_EDIT)->SetWindowText("于正开不");
        dialog.GetDlgItem(IDC_TEXT_LOW_EDIT)->SetWindowText("不于开正");
        static_cast<CListBox*>(dialog.GetDlgItem(IDC_TEXT_LIST))->AddString("不正于开");
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_TEXT_COMBO));
        combo->AddString("开不于正");
        combo->SetCurSel(0);
        screen::settle();
        const int size = window->dialog->units.baseY;
        const int reach = screen::paint::overreach(size);
        const std::uint32_t face = 0xD4D0C8, white = 0xFFFFFF;
        // Where each control's text lies, within the control: a static's reaches out of its box.
        struct Case {
            int id;
            std::string text;
            int left, top, right, bottom;  // inset from the control's edges (negative: outside it)
            std::uint32_t background;
        };
        const std::vector<Case> cases{
            {IDC_TEXT_STATIC, "R不能小于等于0", -reach, -reach, -reach, -reach, face},
            {IDC_TEXT_GROUP, "警告！不正开", 8, -reach, 0, 0, face},  // the caption, over the frame's top
            {IDC_TEXT_CHECK, "不正开", 17, -reach, -reach, -reach, face},
            {IDC_TEXT_RADIO, "开于正", 17, -reach, -reach, -reach, face},
            {IDC_TEXT_BUTTON, "正开于", 3, 3, 3, 3, face},
            {IDC_TEXT_EDIT, "于正开不", 2, 2, 2, 2, white},
            {IDC_TEXT_LOW_EDIT, "不于开正", 2, 2, 2, 2, face},  // read-only, a little lower
            {IDC_TEXT_LIST, "不正于开", 2, 2, 2, 2, white},
            {IDC_TEXT_COMBO, "开不于正", 2, 2, 18, 2, white},  // the field, left of the arrow
        };
        for (const Case& c : cases) {
            const Fl_Widget& widget = widgetOf(window, c.id);
            const int x = widget.x() + c.left;
            const int y = widget.y() + c.top;
            Pixels shown;
            shown.width = widget.w() - c.left - c.right;
            shown.height = widget.h() - c.top - c.bottom;
            if (c.id == IDC_TEXT_GROUP) {
                shown.width = screen::paint::textWidth(c.text, size);
                shown.height = size + 2 + reach;
            }
            shown.colours = pixels(xid(window), x, y, shown.width, shown.height);
            const Ink drawn = inkOf(shown, c.background);
            const Ink whole =
                wholeLine(c.text, size, c.background == white ? FL_WHITE : screen::paint::kFace);
            EXPECT_TRUE(sameInk(drawn, whole)) << "control " << c.id << " \"" << c.text << "\": drawn "
                                               << describe(drawn) << ", whole " << describe(whole);
        }
        screenshot(xid(window), "window_texts");
        xdo({"key", "Escape"});
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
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
