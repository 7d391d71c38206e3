/*
 * Turns the input rules of the pyramid and duct dialogs into data. Each dialog gets its field
 * labels and, for each input edit, a HandlerCheck: a whole-set test (left empty by ordered), the
 * rules that handler runs, and an optional fallback pair. Rules come from the fieldchecks helpers
 * positive, nonNegative and rule, or from lambdas that read Values by a field's index in edit
 * order, so every local enum must list the fields in the labels' order. Three builders shape the
 * handlers: ownTests, ownFirst and ordered. buildAll assembles every dialog once into a map keyed
 * by command number, and heaChecks serves entries from it.
 */
#include "HeaChecks.h"

#include <cmath>
#include <map>

using fieldchecks::anyFails;
using fieldchecks::HandlerCheck;
using fieldchecks::nonNegative;
using fieldchecks::Pair;
using fieldchecks::positive;
using fieldchecks::rule;
using fieldchecks::Rule;
using fieldchecks::Test;
using fieldchecks::Values;

namespace {

// Converts degrees to radians before std::tan is called: 30 × kDegree ≈ 0.5236.
constexpr double kDegree = 0.017453292519943295;  // pi / 180
// Converts std::atan's radians back to degrees so cut19 can compare the result with β as typed:
// atan(1) × kPerRadian = 45.
constexpr double kPerRadian = 57.29577951308232;  // 180 / pi

// The common case: every field has its own test, the whole set is the union of them, and a handler names
// its own field or shows the generic pair.
HeaChecks ownTests(std::vector<std::string> labels, const std::vector<Rule>& own) {
    // Handlers are pushed in the order of own, so own must hold exactly one rule per label, in
    // edit order. HeaCheck looks up handlers.at(field), so a shorter list would throw for the last
    // edits.
    HeaChecks checks{std::move(labels), {}};
    // One test over all the rules, copied into every handler. In pyramid01 it fails whenever any
    // of the six rules fails, whichever edit changed.
    const Test set = anyFails(own);
    for (const Rule& r : own) checks.handlers.push_back(HandlerCheck{set, {r}});
    return checks;
}

// Own field first, with a whole-set test and per-handler rules.
HeaChecks ownFirst(std::vector<std::string> labels, const Test& set, std::vector<std::vector<Rule>> perEdit,
                   std::vector<Pair> fallbacks = {}) {
    HeaChecks checks{std::move(labels), {}};
    // There is one handler per perEdit entry, so perEdit must list every input edit. An edit with
    // nothing of its own still needs an empty list, as in taper18.
    for (std::size_t i = 0; i < perEdit.size(); ++i) {
        // Each rule list is moved out of perEdit, which is this function's own by-value copy.
        HandlerCheck handler{set, std::move(perEdit[i])};
        // fallbacks may be shorter than perEdit; later handlers keep HandlerCheck's default
        // fallback. Only connector16 passes one fallback per edit.
        if (i < fallbacks.size()) handler.fallback = fallbacks[i];
        checks.handlers.push_back(std::move(handler));
    }
    return checks;
}

// Ordered tests: each handler runs its own field's test first, then the others in the dialog's order.
HeaChecks ordered(std::vector<std::string> labels, std::vector<std::optional<std::vector<Rule>>> perEdit) {
    HeaChecks checks{std::move(labels), {}};
    for (auto& rules : perEdit) {
        // A present list becomes a handler with an empty whole-set test, so only that list
        // decides. std::nullopt leaves a slot whose edit HeaCheck skips entirely, as with CHea25's
        // F and G.
        if (rules)
            checks.handlers.push_back(HandlerCheck{{}, std::move(*rules)});
        else
            checks.handlers.push_back(std::nullopt);
    }
    return checks;
}

// CHea01 to CHea10 and CHea18: one own test per field.
HeaChecks pyramid01() {
    // The enum values are the indices into Values and follow the labels: A = 0 through F = 5.
    enum { A, B, C, D, E, F };
    return ownTests({"A", "B", "C", "D", "E", "F"},
                    {positive(A, "A"), positive(B, "B"), nonNegative(C, "C"), nonNegative(D, "D"),
                     nonNegative(E, "E"), positive(F, "F")});
}

// The same rules as duct06, field for field.
HeaChecks pyramid02() {
    enum { A, B, C, D, H };
    return ownTests({"A", "B", "C", "D", "H"}, {positive(A, "A"), positive(B, "B"), nonNegative(C, "C"),
                                                nonNegative(D, "D"), positive(H, "H")});
}

HeaChecks pyramid03() {
    enum { H, R, N };
    // N passes only from 3 to 100 inclusive. N = 2 fails here, N = 101 fails the next rule, and
    // the N edit runs both.
    const Rule below = rule([](const Values& v) { return v[N] < 3; }, "N不能小于3", "请调整N");
    const Rule above = rule([](const Values& v) { return v[N] > 100; }, "N不能大于100", "请调整N");
    const Rule h = positive(H, "H"), r = positive(R, "R");
    // The whole-set test covers all four rules, but each edit's own list names only its own field:
    // the H edit checks H alone.
    return ownFirst({"H", "R", "N"}, anyFails({h, r, below, above}), {{h}, {r}, {below, above}});
}

HeaChecks duct05() {
    enum { A, B, C, H };
    return ownTests({"A", "B", "C", "H"},
                    {positive(A, "A"), nonNegative(B, "B"), positive(C, "C"), positive(H, "H")});
}

HeaChecks duct06() {
    enum { A, B, C, D, H };
    return ownTests({"A", "B", "C", "D", "H"}, {positive(A, "A"), positive(B, "B"), nonNegative(C, "C"),
                                                nonNegative(D, "D"), positive(H, "H")});
}

// Shared by CHea07 and CHea08, which have the same three fields.
HeaChecks ductABH() {
    enum { A, B, H };
    return ownTests({"A", "B", "H"}, {positive(A, "A"), positive(B, "B"), positive(H, "H")});
}

// All five fields must be positive here, so C = 0 or D = 0 fails, although pyramid02 allows both.
HeaChecks duct09() {
    enum { A, B, C, D, H };
    return ownTests({"A", "B", "C", "D", "H"}, {positive(A, "A"), positive(B, "B"), positive(C, "C"),
                                                positive(D, "D"), positive(H, "H")});
}

// E and F may be zero. H is the seventh field, at index 6.
HeaChecks duct10() {
    enum { A, B, C, D, E, F, H };
    return ownTests({"A", "B", "C", "D", "E", "F", "H"},
                    {positive(A, "A"), positive(B, "B"), positive(C, "C"), positive(D, "D"),
                     nonNegative(E, "E"), nonNegative(F, "F"), positive(H, "H")});
}

// CHea11 to CHea13: a bottom or cut that rises to H1 below the top H. H1 = 0 fails everywhere: the
// whole-set test and both own tests count it as a fault, as the message "H1不能小于等于0" says.
HeaChecks obliqueCut(std::vector<std::string> labels) {
    // labels must end with H and then H1, and must hold at least those two; every earlier label is
    // a side. For {A, B, H, H1}, h = 2 and h1 = 3; for CHea13's six labels, h = 4 and h1 = 5.
    const std::size_t h = labels.size() - 2, h1 = labels.size() - 1;
    std::vector<Rule> sides;
    // Each side must be positive and is reported under its own label, so the number of sides
    // follows the labels passed in.
    for (std::size_t i = 0; i < h; ++i) sides.push_back(positive(i, labels[i]));
    const Rule ownH = positive(h, "H");
    const Rule ownH1 = positive(h1, "H1");
    // Fails once H1 reaches H: H = 100 with H1 = 100 fails, and H1 = 99.9 passes. The H1 edit runs
    // this after H1's own positive test.
    const Rule h1BelowH = rule([=](const Values& v) { return v[h1] >= v[h]; }, "H1不能大于等于H", "请调整H1");
    // On the H edit the same bound is reported from H's side, and it also catches H1 ≤ 0, so H =
    // 100 with H1 = 0 still fails there.
    const Rule hAboveH1 =
        rule([=](const Values& v) { return v[h1] <= 0 || v[h1] >= v[h]; }, "H不能小于等于H1", "请调整H");
    // The whole set holds the sides, H, H1 and h1BelowH. hAboveH1 stays out, since its two cases,
    // H1 ≤ 0 and H1 ≥ H, are already reported by ownH1 and h1BelowH.
    std::vector<Rule> all = sides;
    all.insert(all.end(), {ownH, ownH1, h1BelowH});
    std::vector<std::vector<Rule>> perEdit;
    // perEdit follows the labels: one list per side, then H's list, then H1's list.
    for (const Rule& side : sides) perEdit.push_back({side});
    perEdit.push_back({ownH, hAboveH1});
    perEdit.push_back({ownH1, h1BelowH});
    return ownFirst(std::move(labels), anyFails(all), std::move(perEdit));
}

HeaChecks mouth14() {
    enum { A, B, H, H1 };
    // Only H1 may be zero; A, B and H must be positive.
    const Rule a = positive(A, "A"), b = positive(B, "B"), h = positive(H, "H"), h1 = nonNegative(H1, "H1");
    // The gap H − H1 must not exceed B. H = 100, H1 = 20, B = 50 gives 80 > 50 and fails; B = 80
    // passes.
    const Rule tooWide =
        rule([](const Values& v) { return v[H] - v[H1] > v[B]; }, "H-H1不能大于B", "请调整H、H1或B");
    // Fails when H1 is above H: H = 20 with H1 = 30 gives −10.
    const Rule inverted =
        rule([](const Values& v) { return v[H] - v[H1] < 0; }, "H-H1不能小于0", "请调整H、H1或B");
    // The A edit runs only A's test. B, H and H1 each run their own test and then both gap rules,
    // since each of these fields enters the gap.
    return ownFirst({"A", "B", "H", "H1"}, anyFails({a, b, h, h1, inverted, tooWide}),
                    {{a}, {b, tooWide, inverted}, {h, tooWide, inverted}, {h1, tooWide, inverted}});
}

// 1.1 × B must fit within A and H; the product is taken in double precision.
bool turnTooWideForA(const Values& v, std::size_t a, std::size_t b) {
    // a and b are indices into v, so the same helper checks either A or H against B. B = 50 gives
    // 55, so 50 fails and 60 passes. A value right at 1.1 × B can fall either way, because 1.1 is
    // not exact in binary.
    return 1.1 * v[b] > v[a];
}

HeaChecks connector15() {
    enum { A, B, H };
    const Rule a = positive(A, "A"), b = positive(B, "B"), h = positive(H, "H");
    const Rule forA =
        rule([](const Values& v) { return turnTooWideForA(v, A, B); }, "A不能小于1.1B", "请调整H、A或B");
    // Passing H's index as the first index reuses the helper for the H ≥ 1.1B bound.
    const Rule forH =
        rule([](const Values& v) { return turnTooWideForA(v, H, B); }, "H不能小于1.1B", "请调整H、A或B");
    // Every handler runs its own positive test and then both ratio rules, since changing A, B or H
    // can break either ratio.
    const Test set = anyFails({a, h, b, forA, forH});
    return ownFirst({"A", "B", "H"}, set, {{a, forA, forH}, {b, forA, forH}, {h, forA, forH}});
}

HeaChecks connector16() {
    enum { A, B, C, D, H };
    const Rule a = positive(A, "A"), b = positive(B, "B"), h = positive(H, "H");
    // C and D have no rule of their own. Their handlers carry only the whole-set test and this
    // fallback, which points the user to A, B or H.
    const Pair cdFallback{fieldchecks::kGenericProblem, "请检查调整A B或H"};
    // anyFails covers only A, H and B, so no value of C or D can fail the whole set.
    return ownFirst({"A", "B", "C", "D", "H"}, anyFails({a, h, b}), {{a}, {b}, {}, {}, {h}},
                    {fieldchecks::kGenericPair, fieldchecks::kGenericPair, cdFallback, cdFallback,
                     fieldchecks::kGenericPair});
}

HeaChecks connector17() {
    enum { A, B, C, D, H };
    // C and D may be zero; A, B and H must be positive.
    const Rule a = positive(A, "A"), b = positive(B, "B"), c = nonNegative(C, "C"), d = nonNegative(D, "D"),
               h = positive(H, "H");
    const Rule forA =
        rule([](const Values& v) { return turnTooWideForA(v, A, B); }, "A不能小于1.1B", "请调整H A B C或D");
    const Rule forH =
        rule([](const Values& v) { return turnTooWideForA(v, H, B); }, "H不能小于1.1B", "请调整H A B C或D");
    // All five handlers run their own test and then both ratios, so edits to C and D also recheck
    // 1.1B against A and H.
    const Test set = anyFails({forA, a, b, c, d, h, forH});
    return ownFirst({"A", "B", "C", "D", "H"}, set,
                    {{a, forA, forH}, {b, forA, forH}, {c, forA, forH}, {d, forA, forH}, {h, forA, forH}});
}

HeaChecks taper18() {
    enum { A, B, C, D, H, Fx, Fy };
    const Rule a = positive(A, "A"), b = positive(B, "B"), c = positive(C, "C"), d = positive(D, "D");
    // H, Fx and Fy get empty rule lists but real handlers, so their edits still run the whole-set
    // test over A to D. H itself is never tested.
    return ownFirst({"A", "B", "C", "D", "H", "Fx", "Fy"}, anyFails({a, b, c, d}),
                    {{a}, {b}, {c}, {d}, {}, {}, {}});
}

HeaChecks cut19() {
    enum { A, B, Beta, H };
    const Rule a = positive(A, "A"), b = positive(B, "B");
    const Rule betaNegative = rule([](const Values& v) { return v[Beta] < 0; }, "β不能小于0度", "请调整β");
    // β may not exceed the slope angle of H over B. B = 100 and H = 100 give atan(1) = 45°, so β =
    // 50 fails and β = 40 passes.
    const Rule betaTooLarge =
        rule([](const Values& v) { return std::atan(v[H] / v[B]) * kPerRadian < v[Beta]; }, "β角度太大",
             "请调整β");
    // With β = 30° and B = 100, the rise is 100 × tan 30° ≈ 57.7, so H = 50 fails and H = 60
    // passes. Only the H edit runs this rule.
    const Rule hTooSmall = rule([](const Values& v) { return v[B] * std::tan(v[Beta] * kDegree) >= v[H]; },
                                "H不能太小", "请调整H");
    return ownFirst({"A", "B", "β", "H"}, anyFails({a, b, betaNegative, betaTooLarge, hTooSmall}),
                    {{a}, {b}, {betaNegative, betaTooLarge}, {hTooSmall}});
}

HeaChecks cut20() {
    enum { A, B, Beta, H };
    const Rule ta = positive(A, "A"), tb = positive(B, "B");
    // β = 0 is allowed; only negative angles fail.
    const Rule tBeta = rule([](const Values& v) { return v[Beta] < 0; }, "β不能小于0", "请调整β");
    // Twice B counts here. B = 50 and β = 30° give 2 × 50 × tan 30° ≈ 57.7, so H = 50 fails and H
    // = 60 passes.
    const Rule th = rule([](const Values& v) { return 2 * v[B] * std::tan(v[Beta] * kDegree) >= v[H]; },
                         "H太小或β太大", "请调整H或β");
    // The B handler lets the cut meet the full height exactly.
    const Rule thOfB = rule([](const Values& v) { return 2 * v[B] * std::tan(v[Beta] * kDegree) > v[H]; },
                            "H太小或β太大", "请调整H或β");
    // Each list starts with its own field's rule and then the others in dialog order. B's list
    // swaps th for thOfB.
    return ordered({"A", "B", "β", "H"}, {std::vector{ta, tb, tBeta, th}, std::vector{tb, ta, tBeta, thOfB},
                                          std::vector{tBeta, ta, tb, th}, std::vector{th, ta, tb, tBeta}});
}

// CHea21 and CHea25: seven tests whose pairs run on from line 2 into line 3; the test of C also compares C
// with A and B when A or B was edited. CHea25's last test checks H2 but names H; its F and G handlers do
// nothing.
HeaChecks elbowLike(std::vector<std::string> labels, std::size_t h1, std::size_t h, bool withFG) {
    // A to E sit at indices 0 to 4 in both dialogs. The two heights come in as h1 and h because
    // CHea25's F and G move them to 7 and 8.
    enum { A, B, C, D, E };
    const Rule ta = positive(A, "A");
    // B fails at zero or below, and also when B ≤ A: A = 10 with B = 10 fails.
    const Rule tb =
        rule([](const Values& v) { return v[B] <= 0 || v[B] <= v[A]; }, "B不能小于等于0", "或A,请调整B或A");
    const Rule tc = rule([](const Values& v) { return v[C] <= 0; }, "C不能小于等于0或", "其它,调整C或其它");
    // On the A and B edits, C must also exceed both. A = 10, B = 20, C = 15 fails there, but
    // passes the C edit's own tc.
    const Rule tcOfAB = rule([](const Values& v) { return v[C] <= 0 || v[C] <= v[A] || v[C] <= v[B]; },
                             "C不能小于等于0或", "其它,调整C或其它");
    // D and E both fail when D > E: D = 30 with E = 20 fails either edit, while D = E passes.
    const Rule td =
        rule([](const Values& v) { return v[D] <= 0 || v[D] > v[E]; }, "D不能小于0或大", "于E,请调整D或E");
    const Rule te =
        rule([](const Values& v) { return v[E] <= 0 || v[D] > v[E]; }, "E不能小于0或小于", "于D,请调整D或E");
    const Rule th1 = rule([h1](const Values& v) { return v[h1] <= 0; }, "H1不能小于等于0", "请调整H1");
    const Rule th = rule([h](const Values& v) { return v[h] <= 0; }, "H不能小于等于0", "请调整H");
    std::vector<std::optional<std::vector<Rule>>> perEdit{
        std::vector{ta, tb, tcOfAB, td, te, th1, th}, std::vector{tb, ta, tcOfAB, td, te, th1, th},
        std::vector{tc, ta, tb, td, te, th1, th}, std::vector{td, ta, tb, tc, te, th1, th},
        std::vector{te, ta, tb, tc, td, th1, th}};
    // CHea25 gets two empty slots for F and G at indices 5 and 6, so the H1 and H2 handlers land
    // at 7 and 8, as their labels do.
    if (withFG) perEdit.insert(perEdit.end(), {std::nullopt, std::nullopt});
    perEdit.push_back(std::vector{th1, ta, tb, tc, td, te, th});
    perEdit.push_back(std::vector{th, ta, tb, tc, td, te, th1});
    return ordered(std::move(labels), std::move(perEdit));
}

HeaChecks branch() {
    enum { A, B, C, H };
    const Rule ta = positive(A, "A"), tb = positive(B, "B"), th = positive(H, "H");
    // C must exceed half of B. B = 100 gives 50, so C = 50 fails and C = 51 passes.
    const Rule tc =
        rule([](const Values& v) { return v[B] / 2 >= v[C]; }, "C不能小于等于B", "的一半,请调整C");
    return ordered({"A", "B", "C", "H"}, {std::vector{ta, tb, tc, th}, std::vector{tb, ta, tc, th},
                                          std::vector{tc, ta, tb, th}, std::vector{th, ta, tb, tc}});
}

// Keys are command numbers and 4 has no entry. CHea07 and 08, 11 and 12, and 22 to 24 each get
// equal but separate copies from the same builder.
std::map<int, HeaChecks> buildAll() {
    std::map<int, HeaChecks> all;
    all[1] = pyramid01();
    all[2] = pyramid02();
    all[3] = pyramid03();
    all[5] = duct05();
    all[6] = duct06();
    all[7] = ductABH();
    all[8] = ductABH();
    all[9] = duct09();
    all[10] = duct10();
    all[11] = obliqueCut({"A", "B", "H", "H1"});
    all[12] = obliqueCut({"A", "B", "H", "H1"});
    all[13] = obliqueCut({"A", "B", "C", "D", "H", "H1"});
    all[14] = mouth14();
    all[15] = connector15();
    all[16] = connector16();
    all[17] = connector17();
    all[18] = taper18();
    all[19] = cut19();
    all[20] = cut20();
    // H1 and H sit at indices 5 and 6 of these seven labels.
    all[21] = elbowLike({"A", "B", "C", "D", "E", "H1", "H"}, 5, 6, false);
    all[22] = branch();
    all[23] = branch();
    all[24] = branch();
    // H1 and H2 sit at indices 7 and 8, after F and G.
    all[25] = elbowLike({"A", "B", "C", "D", "E", "F", "G", "H1", "H2"}, 7, 8, true);
    return all;
}

}  // namespace

const HeaChecks& heaChecks(int number) {
    // Built on the first call only; C++ runs a function-local static's initialiser once, even with
    // concurrent callers.
    static const std::map<int, HeaChecks> all = buildAll();
    // std::map::at throws std::out_of_range for 4 and for any number outside 1 to 25.
    return all.at(number);
}
