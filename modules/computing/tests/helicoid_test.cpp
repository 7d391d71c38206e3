/*
 * Checks that ComputeHelicoid lays one turn of a helicoid plate flat as a ring of two concentric
 * arcs. Each arc has the length of its helix, measured independently as a fine polygon. Two edge
 * lines join the arcs' ends, and chord rows divide the arcs into 12 to 120 parts. The default
 * plate is compared with the two-decimal values the dialog shows, and the insert command's scale
 * argument is checked for its type. The tests also cover refusal of inputs the dialog would reject
 * and the echoed report text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "Helicoid.h"

namespace vo6 {
namespace {

// One turn of the helix of radius rho and lead P, measured as a fine polygon along the helix itself.
double HelixLength(double rho, double P) {
    // Each step turns 2π/200000 ≈ 3.1e−5, so the polygon falls short of the helix by at most about
    // that squared over 24, near 4e−11 relatively, well inside the 1e−9 tolerance.
    constexpr int kSegments = 200000;
    double length = 0;
    Point3 previous{rho, 0, 0};
    for (int i = 1; i <= kSegments; ++i) {
        // One full turn, over which the height rises by the lead P.
        const double theta = 2 * M_PI * i / kSegments;
        const Point3 p{rho * std::cos(theta), rho * std::sin(theta), P * theta / (2 * M_PI)};
        length += Distance(previous, p);
        previous = p;
    }
    return length;
}

// Formats as the dialog shows its values, so results can be compared as text.
std::string TwoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

class Helicoids : public testing::TestWithParam<HelicoidInputs> {};

TEST_P(Helicoids, TheArcsHaveTheLengthsOfTheHelices) {
    const HelicoidInputs in = GetParam();
    // Only accepted inputs are instantiated, so the result is dereferenced directly.
    const HelicoidLayout x = *ComputeHelicoid(in);
    const double inner = HelixLength(in.d / 2, in.P);
    const double outer = HelixLength(in.D / 2, in.P);
    for (const Arc& arc : x.arcs) {
        EXPECT_EQ(arc.centre, (Point3{0, 0, 0}));
        EXPECT_DOUBLE_EQ(arc.endAngle, 2 * M_PI);
    }
    // Both arcs share one sweep, so each arc's length is its radius times that sweep.
    const double sweep = x.arcs[0].endAngle - x.arcs[0].startAngle;
    EXPECT_EQ(x.arcs[1].startAngle, x.arcs[0].startAngle);
    EXPECT_NEAR(x.arcs[0].radius * sweep, inner, 1e-9 * inner);
    EXPECT_NEAR(x.arcs[1].radius * sweep, outer, 1e-9 * outer);
    // The ring is as wide as the plate.
    EXPECT_NEAR(x.arcs[1].radius - x.arcs[0].radius, (in.D - in.d) / 2, 1e-9 * in.D);
}

// Each line starts on the inner arc and ends on the outer arc at the same angle; the tolerances
// scale with the outer radius.
TEST_P(Helicoids, TheEdgesCloseTheRingAndTheChordsDivideItsArcs) {
    const HelicoidLayout x = *ComputeHelicoid(GetParam());
    const Arc& inner = x.arcs[0];
    const Arc& outer = x.arcs[1];
    const Point3 o{0, 0, 0};
    EXPECT_NEAR(Distance(x.lines[0].start, Polar(o, inner.startAngle, inner.radius)), 0, 1e-9 * outer.radius);
    EXPECT_NEAR(Distance(x.lines[0].end, Polar(o, outer.startAngle, outer.radius)), 0, 1e-9 * outer.radius);
    EXPECT_NEAR(Distance(x.lines[1].start, Polar(o, inner.endAngle, inner.radius)), 0, 1e-9 * outer.radius);
    EXPECT_NEAR(Distance(x.lines[1].end, Polar(o, outer.endAngle, outer.radius)), 0, 1e-9 * outer.radius);
    // c spans the cut-out between the outer arc's ends.
    EXPECT_NEAR(x.c,
                Distance(Polar(o, outer.startAngle, outer.radius), Polar(o, outer.endAngle, outer.radius)),
                1e-9 * outer.radius);
    const double sweep = inner.endAngle - inner.startAngle;
    for (const ChordRow& row : x.chords) {
        SCOPED_TRACE(row.n);
        // The first of n equal parts of the sweep; l1 is its chord on the inner arc, l2 on the
        // outer.
        const double a0 = inner.startAngle, a1 = inner.startAngle + sweep / row.n;
        EXPECT_NEAR(row.l1, Distance(Polar(o, a0, inner.radius), Polar(o, a1, inner.radius)),
                    1e-9 * inner.radius);
        EXPECT_NEAR(row.l2, Distance(Polar(o, a0, outer.radius), Polar(o, a1, outer.radius)),
                    1e-9 * outer.radius);
    }
    EXPECT_EQ(x.chords.front().n, 12);
    EXPECT_EQ(x.chords.back().n, 120);
}

// Besides the defaults, the cases cover a wide plate with a short lead and a narrow plate with a
// very long lead.
INSTANTIATE_TEST_SUITE_P(Plates, Helicoids,
                         testing::Values(HelicoidInputs{340, 120, 320}, HelicoidInputs{1000, 50, 10},
                                         HelicoidInputs{200, 190, 5000}, HelicoidInputs{60, 20, 80}));

TEST(Helicoid, TheDefaultsGiveThePartsValues) {
    const HelicoidLayout x = *ComputeHelicoid({340, 120, 320});
    EXPECT_EQ(TwoDecimals(x.l), "494.49");
    EXPECT_EQ(TwoDecimals(x.L), "1115.05");
    EXPECT_EQ(TwoDecimals(x.h), "110.00");
    EXPECT_EQ(TwoDecimals(x.r), "87.65");
    EXPECT_EQ(TwoDecimals(x.r1), "197.65");
    EXPECT_EQ(TwoDecimals(x.alphaDegrees), "36.77");
    EXPECT_EQ(TwoDecimals(x.c), "124.69");
    EXPECT_EQ(TwoDecimals(x.insertPoint.x), "237.19");
    EXPECT_EQ(TwoDecimals(x.chords.front().l1), "40.83");
    EXPECT_EQ(TwoDecimals(x.chords.front().l2), "92.07");
    EXPECT_EQ(TwoDecimals(x.chords.back().l1), "4.12");
    EXPECT_EQ(TwoDecimals(x.chords.back().l2), "9.29");
    // The insertion point lies at 1.2·r1 on x, about 237.19 for r1 ≈ 197.65. The scale is r1
    // truncated to the short 197, and the values follow as two-decimal strings.
    EXPECT_EQ(HelicoidInsertCommand(x),
              (CommandArgs{std::string("insert"), std::string("RUmi01.dwg"), Point3{1.2 * x.r1, 0, 0},
                           std::int16_t{197}, std::string(), std::int16_t{0}, std::string("340.00"),
                           std::string("120.00"), std::string("320.00"), std::string("110.00"),
                           std::string("87.65"), std::string("36.77"), std::string("124.69"),
                           std::string("197.65")}));
}

// The scale argument at index 3 is 1 when r1 is below 1, the truncated r1 as a short while it
// fits, and the truncated r1 as a real once r1 reaches 32768.
TEST(Helicoid, TheInsertScaleIsAShortWhenItFitsAndARealWhenNot) {
    // A tiny plate: r1 below 1 still inserts at scale 1.
    const HelicoidLayout tiny = *ComputeHelicoid({0.5, 0.1, 0.1});
    ASSERT_LT(tiny.r1, 1);
    EXPECT_EQ(HelicoidInsertCommand(tiny)[3], CommandArg(std::int16_t{1}));
    // A long lead over a narrow plate makes a huge ring.
    const HelicoidLayout huge = *ComputeHelicoid({100, 90, 100000});
    ASSERT_GE(huge.r1, 32768);
    EXPECT_FALSE(huge.scaleFitsShort);
    EXPECT_EQ(HelicoidInsertCommand(huge)[3], CommandArg(std::trunc(huge.r1)));
    const HelicoidLayout wide = *ComputeHelicoid({100, 90, 2000});
    ASSERT_GE(wide.r1, 1000);
    ASSERT_LT(wide.r1, 32767);
    EXPECT_EQ(HelicoidInsertCommand(wide)[3], CommandArg(static_cast<std::int16_t>(wide.r1)));
}

// The refused inputs are a zero D, a zero d, d equal to or above D, a zero or negative lead, and a
// NaN.
TEST(Helicoid, RefusesWhatTheDialogWouldNotPass) {
    const HelicoidInputs refused[] = {{0, 120, 320}, {340, 0, 320},  {340, 340, 320}, {340, 400, 320},
                                      {340, 120, 0}, {340, 120, -1}, {NAN, 120, 320}};
    for (const HelicoidInputs& in : refused) EXPECT_FALSE(ComputeHelicoid(in).has_value());
}

TEST(Helicoid, EchoesInputsAndResultsWithTwoDecimals) {
    const HelicoidInputs in;
    EXPECT_EQ(HelicoidEcho(in, *ComputeHelicoid(in)),
              "***********正螺旋面板(同心圆弧法)展开***********\n 已知条件:\n  d=120.00mm\n  D=340.00mm\n"
              "  P=320.00mm\n 计算结果:\n  l=494.49mm\n  L=1115.05mm\n  h=110.00mm\n  r=87.65mm\n"
              "  α=36.77°\n  c=124.69mm\n");
}

}  // namespace

// Lets GoogleTest name a failing plate by its values; it is found through the parameter type's
// namespace.
void PrintTo(const HelicoidInputs& in, std::ostream* os) {
    *os << "D " << in.D << ", d " << in.d << ", P " << in.P;
}

}  // namespace vo6
