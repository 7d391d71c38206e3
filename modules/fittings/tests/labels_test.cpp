// The pipe-fitting, tank-leg and head dialogs' labels as their windows draw them (see Labels.h): every
// template's, and the longest warnings the dialogs write into them. Every dialog of these modules has its
// warning lines in the statics 217 (title), 218 (what is wrong) and 219 (what to do).
#include <gtest/gtest.h>

#include "ModuleLabels.h"

namespace {

using cadui::testing::LabelTexts;

// The oblique tube (203) quotes its bound on h with two decimals; the elbow dialogs (202, 204) check
// nothing.
const std::vector<LabelTexts> kRuvo2{
    {{203}, 217, {"警告！"}},
    {{203}, 218, {"h应<3088.24或调整H", "h不能小于-788.30", "β取值：0°<β<90°", "n不能为奇数"}},
    {{203}, 219, {"请减少h或增加H", "请调整β"}},
};

const std::vector<LabelTexts> kRubo05{
    {{203}, 217, {"警告！"}},
    {{203}, 218, {"n不能小于3", "D不能小于0"}},
    {{203}, 219, {"请调整n"}},
};

// The tube into a cone, horizontally (204) and vertically (205).
const std::vector<LabelTexts> kRubo{
    {{204, 205}, 217, {"警告！"}},
    {{204, 205}, 218, {"D,d,H,h,R中有无效数值", "d不能大于D", "h不能大于H"}},
    {{204, 205}, 219, {"请调整", "请调整d"}},
};

const std::vector<LabelTexts> kRunu{
    {{202}, 217, {"警告！"}},
    {{202}, 218, {"|E|不能大于D/2", "D/2-E不能大于R", "有不正确的输入，"}},
    {{202}, 219, {"请检查调整！", "请调整R"}},
};

// The partition plate (202) writes its warning without an advice; the pipe in the head (205) checks nothing.
const std::vector<LabelTexts> kRufe{
    {{202}, 217, {"警告！"}},
    {{202}, 218, {"N 应为偶数"}},
};

TEST(FittingLabels, EveryLabelShowsItsWholeText) {
    cadui::testing::expectModuleLabelsFit(RUVO2_MODULE, kRuvo2);
    cadui::testing::expectModuleLabelsFit(RUBO05_MODULE, kRubo05);
    cadui::testing::expectModuleLabelsFit(RUBO_MODULE, kRubo);
    cadui::testing::expectModuleLabelsFit(RUNU_MODULE, kRunu);
    cadui::testing::expectModuleLabelsFit(RUFE_MODULE, kRufe);
}

}  // namespace
