// The helicoid and stair dialogs' labels as their windows draw them: in the face and size the windows use,
// every label shows its whole text in its box (a label too narrow for "h =" wraps, and its box shows "h").
// Measured on a display of the test's own; skipped only when that display cannot start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Desktop.h"
#include "cad/resource.h"
#include "cadui/resourcedata.h"
#include "cadui/types.h"
#include "cadui/window.h"
#include "paint.h"
#include "support/HostSession.h"

namespace {

namespace paint = cadui::screen::paint;

// A text the dialog writes into one of its labels while it runs.
struct Written {
    int id;
    std::string text;
};

// A dialog's template, and the longest texts it writes.
struct Dialog {
    const char* module;
    int templateId;
    std::vector<Written> written = {};
};

// Whether the text fits the control's box: it takes no more lines than the box holds (at least one).
::testing::AssertionResult fits(const cadui::res::DialogTemplate& dialog,
                                const cadui::res::ControlTemplate& c, const std::string& text) {
    const cadui::DialogUnits units = cadui::dialogUnits(dialog.fontFace, dialog.fontPointSize);
    const int width = units.x(c.x + c.cx) - units.x(c.x);
    const int height = units.y(c.y + c.cy) - units.y(c.y);
    const int size = units.baseY;
    const paint::Extent extent = paint::measure(text, size, width, (c.style & SS_NOPREFIX) == 0);
    const int room = std::max(1, height / paint::lineHeight(size));
    if (extent.lines <= room) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\"" << text << "\" takes " << extent.lines << " lines of " << width << " pixels in a box of "
           << room << " (line " << c.line << " of the resource script)";
}

bool isTextLabel(const cadui::res::ControlTemplate& c) {
    const std::uint32_t type = c.style & SS_TYPEMASK;
    return std::string(c.className) == "Static" && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
}

TEST(HelicoidLabels, EveryLabelShowsItsWholeText) {
    const std::string notes[] = {"  N为等分数，N1为筋板数和", "H为中心筋板高。在初步计算",
                                 "后可根据情况进行调整"};
    const std::vector<Dialog> dialogs{
        {RUMI_MODULE, 203, {{218, "d不能大于等于D"}}},
        {RUMI_MODULE, 210, {{218, "b不能大于等于d/2"}}},
        {RUMI_MODULE, 205, {{218, "d不能大于等于D"}}},
        {RUMI_MODULE, 206, {{218, "D1不能大于等于D2"}, {218, "N应该小于等于1000"}}},
        {RUMI_MODULE, 207, {{218, "N应该为4的倍数"}, {218, "N应该小于等于1000"}}},
        {RUMI_MODULE,
         209,
         {{217, notes[0]},
          {218, notes[1]},
          {219, notes[2]},
          {218, "N1应该小于等于1000"},
          {224, "2903.17"},
          {229, "1014.43"}}},
        {RUGA_MODULE, 200, {{226, "β="}, {227, "β="}, {270, "246.00"}}},
    };
    cadhost::testing::HostSession session;
    std::map<std::string, HINSTANCE> loaded;
    for (const Dialog& d : dialogs) {
        if (!loaded.contains(d.module)) {
            std::string error;
            const cadhost::Module* module = session.host().modules().load(d.module, error);
            ASSERT_NE(module, nullptr) << error;
            loaded[d.module] = cadModuleOfAddress(reinterpret_cast<const void*>(module->entry));
        }
        const HINSTANCE resources = loaded[d.module];
        const CadResource* found = cadFindResource(resources, RT_DIALOG, d.templateId);
        ASSERT_NE(found, nullptr) << d.module << " " << d.templateId;
        const auto& dialog = *static_cast<const cadui::res::DialogTemplate*>(found->data);
        for (int i = 0; i < dialog.controlCount; ++i) {
            const cadui::res::ControlTemplate& c = dialog.controls[i];
            if (!isTextLabel(c)) continue;
            if (c.text != nullptr && *c.text != '\0') {
                EXPECT_TRUE(fits(dialog, c, c.text)) << dialog.caption;
            }
            for (const Written& w : d.written) {
                if (w.id == c.id) {
                    EXPECT_TRUE(fits(dialog, c, w.text)) << dialog.caption;
                }
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    return cadui::testing::runTestsOnVirtualDisplay(argc, argv, "helicoids_labels_test");
}
