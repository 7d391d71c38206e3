// The checks of the 24 pyramid and duct dialogs, one change at a time: the values as they stand, the field
// whose text changed, and the warning that shows (none: the check passes and OK is enabled).
#include <gtest/gtest.h>

#include "HeaChecks.h"

namespace {

using fieldchecks::Pair;

// One row of a table: the dialog number picks a check set from heaChecks, the values fill its
// edits in label order, and only the edited field's handler is evaluated against the whole set.
struct Case {
    int dialog;
    // There must be exactly one value per label of the dialog. Otherwise the ASSERT_EQ in check
    // returns early and skips the rest of that table.
    std::vector<double> values;  // in edit order
    // This is matched exactly against checks.labels, e.g. "H1" or "β". An unknown label records a
    // failure and falls back to field 0.
    std::string edited;          // label of the edit whose text changed
    // Expecting kPass also means outcome.pass must be true, because check compares pass against an
    // empty problem text.
    Pair warning;                // empty: the check passes
};

// This is a value-initialised Pair, the same as what check shows for a passing outcome.
const Pair kPass{};
// This is the warning shown when the edited field's own rules pass but the whole-set test fails,
// as with dialog 2 editing A while H is 0.
const Pair kGeneric{"有不正确的输入，", "请检查调整！"};

// This is a linear search, and the first match wins, so a repeated label would always resolve to
// its first index.
std::size_t fieldIndex(const HeaChecks& checks, const std::string& label) {
    for (std::size_t i = 0; i < checks.labels.size(); ++i) {
        if (checks.labels[i] == label) return i;
    }
    // ADD_FAILURE marks the test failed but lets it go on. Returning 0 lets the caller still fetch
    // a handler.
    ADD_FAILURE() << "no field " << label;
    return 0;
}

// The ASSERTs stop the whole table at the first malformed row, while a wrong warning is only
// recorded and the next row still runs.
void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const HeaChecks& checks = heaChecks(c.dialog);
        ASSERT_EQ(c.values.size(), checks.labels.size()) << "CHea" << c.dialog;
        // Using at() throws instead of reading past the end if handlers is shorter than labels.
        const auto& handler = checks.handlers.at(fieldIndex(checks, c.edited));
        // An empty handler means editing that field checks nothing (see F and G of dialog 25), so
        // a row naming such a field is a table mistake.
        ASSERT_TRUE(handler.has_value()) << "CHea" << c.dialog << " " << c.edited;
        const fieldchecks::Outcome outcome = fieldchecks::evaluate(*handler, c.values);
        // On a pass, outcome.pair is ignored, so whatever evaluate leaves in it cannot affect the
        // comparison.
        const Pair shown = outcome.pass ? kPass : outcome.pair;
        EXPECT_EQ(shown, c.warning) << "CHea" << c.dialog << " editing " << c.edited << ": shows \""
                                    << shown.problem << "\" \"" << shown.advice << "\"";
        // This is a separate check because a failing outcome with an empty pair would otherwise
        // look like kPass and slip through.
        EXPECT_EQ(outcome.pass, c.warning.problem.empty());
    }
}

TEST(HeaChecks, EveryDialogHasOneHandlerPerInputEdit) {
    // It covers dialogs 1 to 25 without 4. Each needs a handler slot, possibly empty, per label,
    // because check indexes handlers by a label's position.
    for (int n = 1; n <= 25; ++n) {
        if (n == 4) continue;
        const HeaChecks& checks = heaChecks(n);
        EXPECT_EQ(checks.handlers.size(), checks.labels.size()) << n;
    }
}

// In dialog 1, editing C while A is 0 gives kGeneric, since C's own rule passes. In dialog 3, N's
// limits 3 and 100 are inclusive: 2 and 101 fail, 3 and 100 pass.
TEST(HeaChecks, PyramidDialogs) {
    check({
        {1, {40, 50, 25, 10, 20, 34.641}, "B", kPass},
        {1, {0, 50, 25, 10, 20, 34.641}, "A", {"A不能小于等于0", "请调整A"}},
        {1, {0, 50, 25, 10, 20, 34.641}, "C", kGeneric},
        {1, {40, 50, 0, 0, 0, 34.641}, "D", kPass},
        {1, {40, 50, -1, 10, 20, 34.641}, "C", {"C不能小于0", "请调整C"}},
        {1, {40, 50, 25, 10, 20, 0}, "F", {"F不能小于等于0", "请调整F"}},
        {2, {30, 40, 18, 12, 0}, "H", {"H不能小于等于0", "请调整H"}},
        {2, {30, 40, 18, 12, 0}, "A", kGeneric},
        {3, {100, 50, 2}, "N", {"N不能小于3", "请调整N"}},
        {3, {100, 50, 101}, "N", {"N不能大于100", "请调整N"}},
        {3, {100, 50, 3}, "N", kPass},
        {3, {100, 50, 100}, "R", kPass},
        {3, {100, 50, 2}, "H", kGeneric},
    });
}

// Dialog 5 lets B be 0 but not negative, while C must exceed 0. Editing A with B = -5 gives only
// kGeneric, because A's own rule passes.
TEST(HeaChecks, RectangularDuctDialogs) {
    check({
        {5, {40, 0, 30, 80}, "A", kPass},
        {5, {40, -5, 30, 80}, "B", {"B不能小于0", "请调整B"}},
        {5, {40, -5, 30, 80}, "A", kGeneric},
        {5, {40, 50, 0, 80}, "C", {"C不能小于等于0", "请调整C"}},
        {6, {40, 30, 0, 0, 80}, "H", kPass},
        {6, {40, 30, 20, -1, 80}, "D", {"D不能小于0", "请调整D"}},
        {7, {80, 0, 50}, "B", {"B不能小于等于0", "请调整B"}},
        {8, {20, 80, 50}, "A", kPass},  // a top larger than the bottom passes
        {9, {80, 100, 20, 0, 60}, "D", {"D不能小于等于0", "请调整D"}},
        {10, {80, 100, 35, 50, 0, 0, 60}, "E", kPass},
        {10, {80, 100, 35, 50, 25, -1, 60}, "F", {"F不能小于0", "请调整F"}},
        {10, {80, 100, 35, 50, 25, 30, 0}, "H", {"H不能小于等于0", "请调整H"}},
    });
}

// Dialog 11 reports H1 = H from both sides: H1's edit blames H1, H's blames H, and A gets
// kGeneric. Dialog 14's H-H1 message is shared by B, H and H1, while dialog 16's C and D carry
// their own fallback naming A, B or H.
TEST(HeaChecks, ObliqueAndTransitionDuctDialogs) {
    check({
        {11, {100, 40, 70, 70}, "H1", {"H1不能大于等于H", "请调整H1"}},
        {11, {100, 40, 70, 70}, "H", {"H不能小于等于H1", "请调整H"}},
        {11, {100, 40, 70, 70}, "A", kGeneric},
        {11, {100, 40, 70, -1}, "H1", {"H1不能小于等于0", "请调整H1"}},
        // H1 = 0 fails in the whole-set test and in both own tests alike.
        {11, {100, 40, 70, 0}, "H1", {"H1不能小于等于0", "请调整H1"}},
        {11, {100, 40, 70, 0}, "H", {"H不能小于等于H1", "请调整H"}},
        {11, {100, 40, 70, 0}, "B", kGeneric},
        {12, {100, 40, 70, 0}, "A", kGeneric},
        {12, {100, 40, 70, 20}, "H1", kPass},
        {13, {100, 120, 40, 50, 70, 80}, "H1", {"H1不能大于等于H", "请调整H1"}},
        {13, {100, 120, 40, 50, 70, 80}, "H", {"H不能小于等于H1", "请调整H"}},
        {13, {100, 120, 40, 50, 70, 0}, "C", kGeneric},
        {13, {100, 120, 0, 50, 70, 20}, "C", {"C不能小于等于0", "请调整C"}},
        {14, {100, 40, 70, 20}, "B", {"H-H1不能大于B", "请调整H、H1或B"}},
        {14, {100, 40, 70, 20}, "H", {"H-H1不能大于B", "请调整H、H1或B"}},
        {14, {100, 40, 70, 20}, "H1", {"H-H1不能大于B", "请调整H、H1或B"}},
        {14, {100, 40, 70, 20}, "A", kGeneric},
        {14, {100, 40, 70, 80}, "H", {"H-H1不能小于0", "请调整H、H1或B"}},
        {14, {100, 40, 40, 0}, "H1", kPass},
        {14, {100, 40, 40, -1}, "H1", {"H1不能小于0", "请调整H1"}},
        {15, {32, 30, 90}, "A", {"A不能小于1.1B", "请调整H、A或B"}},
        {15, {32, 30, 90}, "H", {"A不能小于1.1B", "请调整H、A或B"}},
        {15, {100, 30, 32}, "B", {"H不能小于1.1B", "请调整H、A或B"}},
        {15, {0, 30, 90}, "A", {"A不能小于等于0", "请调整A"}},
        // 1.1 × B is taken in double precision: 1.1 × 3 is 3.3000000000000003, so an A of 3.3 is too small,
        // while 1.1 × 30 rounds to exactly 33 and an A of 33 fits.
        {15, {3.3, 3, 90}, "A", {"A不能小于1.1B", "请调整H、A或B"}},
        {15, {3.3000000000000003, 3, 90}, "A", kPass},
        {15, {33, 30, 90}, "A", kPass},
        {16, {100, 30, -60, 0, 80}, "C", kPass},
        {16, {0, 30, -60, 0, 80}, "C", {"有不正确的输入，", "请检查调整A B或H"}},
        {16, {0, 30, -60, 0, 80}, "D", {"有不正确的输入，", "请检查调整A B或H"}},
        {16, {0, 30, -60, 0, 80}, "A", {"A不能小于等于0", "请调整A"}},
        {16, {0, 30, -60, 0, 80}, "B", kGeneric},
    });
}

// In dialog 17 the same values give different warnings by field: with C = -1, editing C reports
// C's rule, but editing A reports the 1.1B rule.
TEST(HeaChecks, TurningConnectorAndArbitraryTaperDialogs) {
    check({
        {17, {30, 30, 10, 110, 90}, "A", {"A不能小于1.1B", "请调整H A B C或D"}},
        {17, {40, 30, 10, 110, 30}, "D", {"H不能小于1.1B", "请调整H A B C或D"}},
        {17, {30, 30, -1, 110, 90}, "C", {"C不能小于0", "请调整C"}},
        {17, {30, 30, -1, 110, 90}, "A", {"A不能小于1.1B", "请调整H A B C或D"}},
        {17, {100, 30, 0, 0, 90}, "B", kPass},
        // 1.1 × 3 is just above 3.3 in double precision.
        {17, {3.3, 3, 10, 110, 90}, "H", {"A不能小于1.1B", "请调整H A B C或D"}},
        {17, {100, 3, 10, 110, 3.3}, "A", {"H不能小于1.1B", "请调整H A B C或D"}},
        {17, {33, 30, 10, 110, 33}, "B", kPass},
        {18, {30, 60, 30, 20, 0, -5, 0}, "Fx", kPass},
        {18, {30, 0, 30, 20, 80, 10, 10}, "B", {"B不能小于等于0", "请调整B"}},
        {18, {30, 0, 30, 20, 80, 10, 10}, "Fy", kGeneric},
        {18, {30, 0, 30, 20, 80, 10, 10}, "A", kGeneric},
    });
}

// In dialog 19 with the same values, H's edit says H is too small and β's says β is too large,
// while A and B, owning neither rule, show kGeneric.
TEST(HeaChecks, ObliqueCutDuctDialogs) {
    check({
        {19, {40, 60, 15, 10}, "H", {"H不能太小", "请调整H"}},
        {19, {40, 60, 15, 10}, "β", {"β角度太大", "请调整β"}},
        {19, {40, 60, 15, 10}, "A", kGeneric},
        {19, {40, 60, 15, 10}, "B", kGeneric},
        {19, {40, 60, 0, 80}, "β", kPass},
        {19, {40, 60, -5, 80}, "β", {"β不能小于0度", "请调整β"}},
        {19, {40, 60, -5, 80}, "H", kGeneric},
        {19, {40, -60, 15, 80}, "B", {"B不能小于等于0", "请调整B"}},
        {19, {40, -60, 15, 80}, "β", {"β角度太大", "请调整β"}},
        {20, {40, 60, 0, 0}, "B", kPass},
        {20, {40, 60, 0, 0}, "A", {"H太小或β太大", "请调整H或β"}},
        {20, {40, 60, 0, 0}, "β", {"H太小或β太大", "请调整H或β"}},
        {20, {40, 60, 0, 0}, "H", {"H太小或β太大", "请调整H或β"}},
        {20, {0, 0, 15, 100}, "A", {"A不能小于等于0", "请调整A"}},
        {20, {0, 0, 15, 100}, "B", {"B不能小于等于0", "请调整B"}},
        {20, {0, 0, 15, 100}, "H", {"A不能小于等于0", "请调整A"}},
        {20, {40, 60, 15, 80}, "H", kPass},
    });
}

TEST(HeaChecks, ObliqueMouthTaperAndElbowSectionDialogs) {
    // This set passes when A is edited. Each row below changes one or two entries by index.
    const std::vector<double> d21{82.37, 1917.63, 2000, 1900, 2000, 557.97, 1049.73};
    // v is taken by value, so d21 stays unchanged for every row, and nesting with() changes two
    // entries.
    auto with = [](std::vector<double> v, std::size_t i, double x) {
        v[i] = x;
        return v;
    };
    // Dialog 21 splits each sentence across the two warning statics, so problem and advice only
    // read as one sentence together.
    const Pair cPair{"C不能小于等于0或", "其它,调整C或其它"};
    const Pair dPair{"D不能小于0或大", "于E,请调整D或E"};
    const Pair ePair{"E不能小于0或小于", "于D,请调整D或E"};
    // With C at 50 (index 2), editing A or B fails with cPair, yet editing C or H passes, so the
    // result depends on which field was edited.
    check({
        {21, d21, "A", kPass},
        {21, with(d21, 2, 50), "A", cPair},
        {21, with(d21, 2, 50), "B", cPair},
        {21, with(d21, 2, 50), "C", kPass},
        {21, with(d21, 2, 50), "H", kPass},
        {21, with(d21, 3, 2100), "D", dPair},
        {21, with(d21, 3, 2100), "A", dPair},
        {21, with(d21, 3, 2100), "E", ePair},
        {21, with(d21, 3, 2000), "E", kPass},
        {21, with(with(d21, 0, 100), 1, 100), "A", {"B不能小于等于0", "或A,请调整B或A"}},
        {21, with(with(d21, 0, 100), 1, 100), "B", {"B不能小于等于0", "或A,请调整B或A"}},
        {21, with(with(d21, 0, 0), 6, 0), "H", {"H不能小于等于0", "请调整H"}},
        {21, with(with(d21, 0, 0), 6, 0), "E", {"A不能小于等于0", "请调整A"}},
        {25,
         {46.82, 973.78, 1000, 928.66, 1000, 925.97, 1000, 316.17, 0},
         "H2",
         {"H不能小于等于0", "请调整H"}},
        {25, {46.82, 973.78, 1000, 928.66, 1000, -1, 0, 316.17, 564.55}, "A", kPass},
    });
    // F and G have handlers that do nothing at all.
    const HeaChecks& elbow = heaChecks(25);
    // An empty optional is how a field without checks is stored. check would refuse a row naming
    // it through its ASSERT_TRUE.
    EXPECT_FALSE(elbow.handlers.at(fieldIndex(elbow, "F")).has_value());
    EXPECT_FALSE(elbow.handlers.at(fieldIndex(elbow, "G")).has_value());
}

TEST(HeaChecks, SquareMouthBranchDialogs) {
    // Dialogs 22 to 24 run one shared table, so their checks must agree row for row. C's limit is
    // strict: 125 fails where 125.01 passes.
    for (int dialog : {22, 23, 24}) {
        check({
            {dialog, {500, 250, 125, 600}, "A", {"C不能小于等于B", "的一半,请调整C"}},
            {dialog, {500, 250, 125, 600}, "H", {"C不能小于等于B", "的一半,请调整C"}},
            {dialog, {500, 250, 125.01, 600}, "C", kPass},
            {dialog, {500, -10, 1, 600}, "C", {"B不能小于等于0", "请调整B"}},
            {dialog, {500, -10, 1, 600}, "H", {"B不能小于等于0", "请调整B"}},
            {dialog, {0, 250, 275, 0}, "H", {"H不能小于等于0", "请调整H"}},
            {dialog, {0, 250, 275, 0}, "B", {"A不能小于等于0", "请调整A"}},
        });
    }
}

}  // namespace
