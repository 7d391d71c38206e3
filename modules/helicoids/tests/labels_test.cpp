// The helicoid and stair dialogs' labels as their windows draw them (see Labels.h): every template's, and
// the longest texts the dialogs write into them (warnings, the fixture's notes and results, the stair's
// angle labels and hx).
#include <gtest/gtest.h>

#include "ModuleLabels.h"

namespace {

using cadui::testing::LabelTexts;

// The helicoid dialogs by template: 203 the plate by concentric arcs, 210 the square duct, 205 the oblique
// plate, 206 the plate on a cone, 209 the forming fixture, 207 the plate around a square shaft. Their
// warning lines are the statics 217 (title), 218 (what is wrong) and 219 (what to do).
const std::vector<LabelTexts> kRumi{
    {{203, 210, 205, 206, 209, 207}, 217, {"警告！"}},
    {{203}, 218, {"D不能小于等于0", "d不能大于等于D"}},
    {{203}, 219, {"请调整D", "请调整"}},
    {{210}, 218, {"b不能大于等于d/2", "a不能大于等于p"}},
    {{210}, 219, {"请调整b或d", "请调整a或p"}},
    {{205}, 218, {"d不能大于等于D"}},
    {{205}, 219, {"请调整D或d"}},
    {{206}, 218, {"D2不能小于等于0", "D1不能大于等于D2", "d不能大于等于D1", "N应该小于等于1000"}},
    {{206}, 219, {"请调整D或d"}},
    {{207}, 218, {"N应该为4的倍数", "N应该小于等于1000"}},
    {{207}, 219, {"请调整A或D"}},
    // The fixture's notes stand in the warning lines whenever no warning does.
    {{209}, 217, {"  N为等分数，N1为筋板数和"}},
    {{209}, 218, {"H为中心筋板高。在初步计算", "N1应该小于等于1000", "d不能大于等于D"}},
    {{209}, 219, {"后可根据情况进行调整", "请调整d或D", "请调整N1"}},
    // Its preliminary calculation's results: H1, H2, C1, R3, C2, β, R1, R2, B.
    {{209}, 221, {"160.02"}},
    {{209}, 222, {"239.98"}},
    {{209}, 223, {"393.08"}},
    {{209}, 224, {"2903.17"}},
    {{209}, 225, {"605.98"}},
    {{209}, 226, {"11.98"}},
    {{209}, 227, {"1883.17"}},
    {{209}, 228, {"2393.17"}},
    {{209}, 229, {"1014.43"}},
};

// The stair: the design angle's label 226 and the computed angle's 227 take either name, and 270 shows hx.
const std::vector<LabelTexts> kRuga{
    {{200}, 226, {"α=", "β="}},
    {{200}, 227, {"α=", "β="}},
    {{200}, 270, {"246.00"}},
};

TEST(HelicoidLabels, EveryLabelShowsItsWholeText) {
    cadui::testing::expectModuleLabelsFit(RUMI_MODULE, kRumi);
}

TEST(StairLabels, EveryLabelShowsItsWholeText) {
    cadui::testing::expectModuleLabelsFit(RUGA_MODULE, kRuga);
}

}  // namespace
