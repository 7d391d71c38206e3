// The cone, transition, folded-plate and tower-base dialogs' labels as their windows draw them (see
// Labels.h): every template's, and the longest warnings the dialogs write into them.
#include <gtest/gtest.h>

#include "ModuleLabels.h"

namespace {

using cadui::testing::LabelTexts;

// RUHEWA2's dialogs by template: 201 the right cone pipe, 202 the oblique one, 204 the reducing connector,
// 205 and 207 round to rectangle and to rhombus, 206 round to oblique rectangle, 208 square to round, 209
// the oblique mouth. Their warning lines are the statics 205, 206 and 207; in 202, 206, 207 and 209. Each
// names a dimension that is not above 0 ("R1不能小于等于0"), a missing division count, or tells the
// generic pair; some tell conditions between dimensions of their own.
constexpr int kTitle = 205, kProblem = 206, kAdvice = 207;
const std::vector<LabelTexts> kRuhewa2{
    {{201, 204, 205, 206, 207, 208, 209}, kTitle, {"警告！"}},
    {{201, 204, 205, 206, 207, 208, 209},
     kProblem,
     {"R1不能小于等于0", "没有选择等分数n", "有不正确的输入，"}},
    {{201, 204, 205, 206, 207, 208, 209}, kAdvice, {"请调整R1", "请选择n列表框的值", "请检查调整！"}},
    {{202}, 206, {"警告！"}},
    {{202}, 207, {"R1不能小于等于0", "没有选择等分数n", "有不正确的输入，"}},
    {{202}, 209, {"请调整R1", "请选择n列表框的值", "请检查调整！"}},
    {{204}, kProblem, {"H不能小于等于R1", "L不能小于等于R"}},
    {{206}, kProblem, {"H不能小于等于H1", "H1不能大于等于H"}},
    {{206}, kAdvice, {"请调整H或H1"}},
    {{209}, kProblem, {"H-H1不能大于等于A", "2×R不能小于A", "A不能大于2×R"}},
    {{209}, kAdvice, {"请调整H、H1或A"}},
};

// RUHEWA4: the folded plate (205) checks nothing; the tower base (206) tests its level heights in the
// statics 209, 210 and 211.
const std::vector<LabelTexts> kRuhewa4{
    {{206}, 209, {"警告！"}},
    {{206}, 210, {"H1不能小于等于0", "有不正确的输入，"}},
    {{206}, 211, {"请调整H1", "请检查H1 H2 H3！"}},
};

TEST(ConeLabels, EveryLabelShowsItsWholeText) {
    cadui::testing::expectModuleLabelsFit(RUHEWA2_MODULE, kRuhewa2);
}

TEST(TowerLabels, EveryLabelShowsItsWholeText) {
    cadui::testing::expectModuleLabelsFit(RUHEWA4_MODULE, kRuhewa4);
}

}  // namespace
