#include "Labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "cad/resource.h"
#include "cadui/resourcedata.h"
#include "cadui/types.h"
#include "cadui/window.h"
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

// Whether the text shows whole in the control's box as the windows draw it: in no more lines than the box
// holds, none wider than the box.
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
    if (static_cast<int>(laid.rows.size()) <= room && widest <= width) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "template " << templateId << " \"" << dialog.caption << "\", label " << c.id << " (line "
           << c.line << " of the resource script): \"" << text << "\" takes " << laid.rows.size()
           << " lines of up to " << widest << " pixels; the box shows " << room << " of " << width
           << " pixels";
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
