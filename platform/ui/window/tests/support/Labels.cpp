#include "Labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "cad/resource.h"
#include "cadui/resourcedata.h"
#include "cadui/types.h"
#include "cadui/window.h"
#include "Drawing.h"
#include "paint.h"

namespace cadui::testing {

namespace {

namespace paint = screen::paint;

// The statics that show a text; those of the wrapping kinds fold it onto as many lines as their box holds.
bool isTextLabel(const res::ControlTemplate& c) {
    const std::uint32_t type = c.style & SS_TYPEMASK;
    return std::string(c.className) == "Static" &&
           (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
            type == SS_LEFTNOWORDWRAP);
}

// A line of a laid-out text as its own text, its mnemonic marked again.
std::string lineText(const paint::Layout& laid, const paint::Layout::Row& row) {
    std::string marked;
    for (std::size_t at = row.line.begin; at < row.line.end; ++at) {
        if (at == laid.underline) marked.push_back('&');
        if (laid.shown[at] == '&') marked.push_back('&');
        marked.push_back(laid.shown[at]);
    }
    return marked;
}

// Where the window's drawing of a text in a box cuts a glyph: each line as drawn in the box, with the room
// around it that the window leaves, against the line drawn whole on its own. The lines lie a line height
// apart, which places each against the topmost ink; a condensed line is drawn narrower on purpose and is
// compared in height only. Empty when nothing is cut.
std::string cutGlyphs(const std::string& text, const paint::Layout& laid, int width, int height,
                      const paint::TextStyle& style) {
    const int margin = 2 * style.size;
    const std::uint32_t face = rgbOf(paint::kFace);
    const Ink drawn = inkOf(drawOffscreen(width + 2 * margin, height + 2 * margin, paint::kFace,
                                          [&] { paint::text(text, margin, margin, width, height, style); }),
                            face);
    std::vector<Ink> whole;
    int firstTop = std::numeric_limits<int>::max();  // of the lines drawn whole, set a line height apart
    for (std::size_t i = 0; i < laid.rows.size(); ++i) {
        whole.push_back(wholeLine(lineText(laid, laid.rows[i]), style.size, paint::kFace, true));
        if (!whole.back().empty())
            firstTop =
                std::min(firstTop, whole.back().top + paint::lineHeight(style.size) * static_cast<int>(i));
    }
    if (drawn.empty()) return firstTop == std::numeric_limits<int>::max() ? "" : "nothing is drawn";
    const Pixels& pixels = drawn.pixels;
    for (std::size_t i = 0; i < laid.rows.size(); ++i) {
        const Ink& expected = whole[i];
        if (expected.empty()) continue;
        const int top = expected.top + paint::lineHeight(style.size) * static_cast<int>(i) - firstTop;
        const Ink shown = inkOf(pixels, face, 0, top, pixels.width, expected.pixels.height);
        const bool same = laid.rows[i].scale < 1
                              ? shown.top == top && shown.pixels.height == expected.pixels.height
                              : shown.top == top && sameInk(shown, expected);
        if (!same) {
            return "line " + std::to_string(i + 1) + " is drawn as " + describe(shown) + ", whole it is " +
                   describe(expected);
        }
    }
    return "";
}

// Whether the text shows whole in the control's box as the windows draw it: in no more lines than the box
// holds, none wider than the box, and no glyph cut at its top, bottom or sides.
::testing::AssertionResult fits(const res::DialogTemplate& dialog, int templateId,
                                const res::ControlTemplate& c, const std::string& text) {
    const DialogUnits units = dialogUnits(dialog.fontFace, dialog.fontPointSize);
    const int width = units.x(c.x + c.cx) - units.x(c.x);
    const int height = units.y(c.y + c.cy) - units.y(c.y);
    const paint::TextStyle style = paint::staticText(c.style, units.baseY);
    const paint::Layout laid = paint::layout(text, width, height, style);
    const int room = paint::linesShown(height, style.size);
    int widest = 0;
    for (const paint::Layout::Row& row : laid.rows) widest = std::max(widest, row.width);
    const auto failure = [&] {
        return ::testing::AssertionFailure()
               << "template " << templateId << " \"" << dialog.caption << "\", label " << c.id << " (line "
               << c.line << " of the resource script): \"" << text << "\" ";
    };
    if (static_cast<int>(laid.rows.size()) > room || widest > width) {
        return failure() << "takes " << laid.rows.size() << " lines of up to " << widest
                         << " pixels; the box shows " << room << " of " << width << " pixels";
    }
    if (const std::string cut = cutGlyphs(text, laid, width, height, style); !cut.empty()) {
        return failure() << "in its box of " << width << " × " << height << " pixels: " << cut;
    }
    return ::testing::AssertionSuccess();
}

const res::DialogTemplate* dialogOf(HINSTANCE module, int templateId) {
    const CadResource* found = cadFindResource(module, RT_DIALOG, templateId);
    return found == nullptr ? nullptr : static_cast<const res::DialogTemplate*>(found->data);
}

const res::ControlTemplate* labelOf(const res::DialogTemplate& dialog, int id) {
    for (int i = 0; i < dialog.controlCount; ++i) {
        const res::ControlTemplate& c = dialog.controls[i];
        if (c.id == id && isTextLabel(c)) return &c;
    }
    return nullptr;
}

}  // namespace

void expectLabelsFit(HINSTANCE module, const std::vector<LabelTexts>& written) {
    const std::vector<const CadResource*> dialogs = cadModuleResources(module, RT_DIALOG);
    ASSERT_FALSE(dialogs.empty()) << "the module has no dialog templates";
    for (const CadResource* resource : dialogs) {
        const auto& dialog = *static_cast<const res::DialogTemplate*>(resource->data);
        for (int i = 0; i < dialog.controlCount; ++i) {
            const res::ControlTemplate& c = dialog.controls[i];
            if (isTextLabel(c) && c.text != nullptr) {
                EXPECT_TRUE(fits(dialog, resource->id, c, c.text));
            }
        }
    }
    for (const LabelTexts& row : written) {
        for (const int templateId : row.templates) {
            const res::DialogTemplate* dialog = dialogOf(module, templateId);
            if (dialog == nullptr) {
                ADD_FAILURE() << "the module has no template " << templateId;
                continue;
            }
            const res::ControlTemplate* label = labelOf(*dialog, row.label);
            if (label == nullptr) {
                ADD_FAILURE() << "template " << templateId << " has no text label " << row.label;
                continue;
            }
            for (const std::string& text : row.texts) EXPECT_TRUE(fits(*dialog, templateId, *label, text));
        }
    }
}

}  // namespace cadui::testing
