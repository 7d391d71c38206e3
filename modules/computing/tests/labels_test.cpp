// The computing module's dialogs' labels as their windows draw them (see Labels.h): every template's, and
// the longest warnings the dialogs write into them.
#include <gtest/gtest.h>

#include "ModuleLabels.h"

namespace {

using cadui::testing::LabelTexts;

// By template: 203 the round-top square-bottom transition (warning lines 205, 206 and 207), 204 the star,
// 205 the ellipse arc and 206 the helicoid plate (lines 217, 218 and 219). The lofting-point tool (200)
// writes no label.
const std::vector<LabelTexts> kRuvo6{
    {{203}, 205, {"警告！"}},
    {{203}, 206, {"R不能小于等于0", "没有选择等分数n", "有不正确的输入，"}},
    {{203}, 207, {"请调整R", "请选择n列表框的值", "请检查调整！"}},
    {{204, 205, 206}, 217, {"警告！"}},
    {{204}, 218, {"R不能小于等于0"}},
    {{204}, 219, {"请调整R"}},
    {{205}, 218, {"Ly不能大于d/2", "Lz不能小于d/2", "有不正确的输入，"}},
    {{205}, 219, {"请调整D", "请检查调整！"}},
    {{206}, 218, {"D不能小于等于0", "d不能大于等于D"}},
    {{206}, 219, {"请调整D", "请调整"}},
};

TEST(ComputingLabels, EveryLabelShowsItsWholeText) {
    cadui::testing::expectModuleLabelsFit(RUVO6_MODULE, kRuvo6);
}

}  // namespace
