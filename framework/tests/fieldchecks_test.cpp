/*
 * Tests evaluate. A set with own-field rules picks the edited field's pair or the generic one, and
 * checks without a set report the first failing rule in their own order. Quoting and
 * advice-leaving rules carry their flags into the outcome, and the count and comparison tests are
 * pinned at their edges.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/FieldChecks.h"

namespace fieldchecks {
namespace {

// Fields A, B, H, H1 with an own-field-first set: A > 0, B > 0, H > 0, 0 < H1 < H.
enum { A, B, H, H1 };

// A handler's index equals its field's enum value. H's second rule blames H when H1 is not
// positive or reaches H, so editing H names H for the same values for which editing H1 names H1.
std::vector<HandlerCheck> obliqueDuct() {
    const Rule a = positive(A, "A"), b = positive(B, "B"), h = positive(H, "H"), h1 = positive(H1, "H1");
    const Rule h1BelowH = rule([](const Values& v) { return v[H1] >= v[H]; }, "H1不能大于等于H", "请调整H1");
    const Test set = anyFails({a, b, h, h1, h1BelowH});
    return {
        {set, {a}},
        {set, {b}},
        {set,
         {h,
          rule([](const Values& v) { return v[H1] <= 0 || v[H1] >= v[H]; }, "H不能小于等于H1", "请调整H")}},
        {set, {h1, h1BelowH}},
    };
}

TEST(FieldChecks, OwnFieldFirstNamesTheEditedFieldOrShowsTheGenericPair) {
    const auto handlers = obliqueDuct();
    const struct {
        Values values;
        int edited;
        bool pass;
        Pair pair;
    } cases[] = {
        {{100, 40, 70, 20}, H1, true, {}},
        {{100, 40, 70, 70}, H1, false, {"H1不能大于等于H", "请调整H1"}},
        {{100, 40, 70, 70}, H, false, {"H不能小于等于H1", "请调整H"}},
        {{100, 40, 70, 70}, A, false, kGenericPair},
        {{100, 40, 70, 0}, H1, false, {"H1不能小于等于0", "请调整H1"}},
        {{0, 40, 70, 20}, A, false, {"A不能小于等于0", "请调整A"}},
        {{0, 40, 70, 20}, B, false, kGenericPair},
    };
    // With H1 = H = 70, editing A finds its own rule passing under a failing set and gets
    // kGenericPair. With A = 0, editing B does the same, while editing A names A.
    for (const auto& c : cases) {
        const Outcome outcome = evaluate(handlers[static_cast<std::size_t>(c.edited)], c.values);
        EXPECT_EQ(outcome.pass, c.pass) << c.edited;
        EXPECT_EQ(outcome.pair, c.pair) << c.edited;
    }
}

TEST(FieldChecks, OrderedTestsShowTheFirstFailureOfTheHandlersOrder) {
    const Rule ta = positive(A, "A"), tb = positive(B, "B");
    const Rule th = rule([](const Values& v) { return v[H] <= 0; }, "H不能小于等于0", "请调整H");
    const HandlerCheck editA{{}, {ta, tb, th}};
    const HandlerCheck editH{{}, {th, ta, tb}};
    // No set here: with A and H both 0, each handler reports whichever of the two it lists first,
    // and H1 = 0 passes because nothing tests it.
    EXPECT_EQ(evaluate(editA, {0, 1, 0, 0}).pair.problem, "A不能小于等于0");
    EXPECT_EQ(evaluate(editH, {0, 1, 0, 0}).pair.problem, "H不能小于等于0");
    EXPECT_TRUE(evaluate(editH, {1, 1, 1, 0}).pass);
}

// A quoting test works its pair out of the values it failed on; a test that leaves line 3 says so; the others
// give their fixed pair and write every line.
TEST(FieldChecks, QuotingAndLeavingTheAdviceTravelWithTheFailure) {
    const HandlerCheck check{
        {},
        {aboveZero(A, "A"),
         quoting([](const Values& v) { return v[B] > v[H]; },
                 [](const Values& v) {
                     // The quoted bound is H truncated to int.
                     return Pair{"B应<" + std::to_string(static_cast<int>(v[H])), "请减少B"};
                 }),
         leavingAdvice([](const Values& v) { return v[H1] < 0; }, "H1 应为正")}};
    // aboveZero fails on 0 as well. With A = 1, B = 3 exceeds H = 2 and the quoting rule builds
    // "B应<2" from H; with H = 7 every rule passes.
    const struct {
        Values values;
        Outcome outcome;
    } cases[] = {
        {{0, 1, 2, 0}, {false, {"A不能小于0", "请调整A"}, false, true}},
        {{1, 3, 2, 0}, {false, {"B应<2", "请减少B"}, true, true}},
        {{1, 3, 7, 0}, {true, {}, false, true}},
        {{1, 1, 2, -1}, {false, {"H1 应为正", ""}, false, false}},
    };
    for (const auto& c : cases) {
        const Outcome outcome = evaluate(check, c.values);
        EXPECT_EQ(outcome.pass, c.outcome.pass) << c.values[0] << " " << c.values[1];
        EXPECT_EQ(outcome.pair, c.outcome.pair);
        EXPECT_EQ(outcome.quotes, c.outcome.quotes);
        EXPECT_EQ(outcome.writesAdvice, c.outcome.writesAdvice);
    }
}

// Counts and comparisons: a test fails as written, on equality too where it says "at least".
TEST(FieldChecks, CountAndComparisonTestsFailAsWritten) {
    // Equality fails atLeast but not above: 300 against 300 fails, while 1000 against a limit of
    // 1000 passes.
    const struct {
        fieldchecks::Test test;
        Values values;
        bool fails;
    } cases[] = {
        {notMultipleOf(0, 2), {-3}, true},     {notMultipleOf(0, 2), {-4}, false},
        {notMultipleOf(0, 2), {0}, false},     {notMultipleOf(0, 4), {6}, true},
        {notMultipleOf(0, 4), {1004}, false},  {atLeast(0, 1), {300, 300}, true},
        {atLeast(0, 1), {299.99, 300}, false}, {above(0, 1000), {1000}, false},
        {above(0, 1000), {1001}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.test(c.values), c.fails) << c.values[0];
}

}  // namespace
}  // namespace fieldchecks
