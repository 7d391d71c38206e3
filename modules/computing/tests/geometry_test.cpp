/*
 * Checks the geometry helpers against values worked out by hand or from independent formulas. The
 * helpers covered are triangle corners from two base points and two side lengths, faces sent to
 * the host, circle division points written into a node table, angles at nodes, tangent points,
 * line crossings and copies between the global node tables. Tests that reach the host first create
 * a HostRecorder, then read its commands, alerts and printed lists. Each refusal is expected to
 * raise exactly one alert and send no command.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Geometry.h"
#include "GeometryEdge.h"
#include "HostRecorder.h"

namespace vo6 {
namespace {

using test::HostRecorder;

// Fed in as an input that every helper must refuse.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares each coordinate separately, with an absolute tolerance; the default of 1e-12 suits
// coordinates of a few tens.
void ExpectNear(const Point3& actual, const Point3& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One table row: a is the length from p1, b the length from p2, side picks the half-plane, and
// expected is the corner.
struct CornerCase {
    const char* what;
    Point3 p1, p2;
    double a, b;
    int side;
    Point3 expected;
};

TEST(TriangleCorner, PlacesTheCornerAtBothLengthsOnTheChosenSide) {
    // A corner known beforehand, off the axes: (2, 7) lies to the right of (1, 2)→(−3, 5), since the
    // cross product (−4, 3) × (1, 5) = −23 points down.
    const Point3 p1{1, 2, 0}, p2{-3, 5, 0}, right{2, 7, 0};
    // The lengths are measured from a known corner, so the expected answer is exact up to
    // rounding: a = √26 and b = √29.
    const double a = Distance(p1, right), b = Distance(p2, right);
    // Its mirror image in the line p1p2 is the corner on the left.
    const Point3 d = p2 - p1;
    // Foot of the perpendicular from the known corner onto p1p2: d = (−4, 3), (1, 5)·d = 11 and
    // d·d = 25, so the foot is p1 + 0.44·d = (−0.76, 3.32). Reflecting through it gives a left
    // corner of (−3.52, −0.36).
    const Point3 foot = p1 + (Dot(right - p1, d) / Dot(d, d)) * d;
    const Point3 left = 2.0 * foot - right;
    // In the last row both base points have z = 2 but the expected corner has z = 0, which pins
    // that the corner is placed in the z = 0 plane.
    const CornerCase cases[] = {
        {"3-4-5, left", {0, 0, 0}, {4, 0, 0}, 3, 5, 1, {0, 3, 0}},
        {"3-4-5, right", {0, 0, 0}, {4, 0, 0}, 3, 5, 0, {0, -3, 0}},
        {"any flag but 1 is right", {0, 0, 0}, {4, 0, 0}, 3, 5, 7, {0, -3, 0}},
        {"off the axes, left", p1, p2, a, b, 1, left},
        {"off the axes, right", p1, p2, a, b, 0, right},
        {"lengths of a flat triangle", {0, 0, 0}, {4, 0, 0}, 1, 3, 1, {1, 0, 0}},
        {"corners above the plane: foot and corner in it", {0, 0, 2}, {4, 0, 2}, 3, 5, 1, {0, 3, 0}},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A side of 1 gives the corner with positive turn (left); the rows show that 0 and 7 both
        // give the right.
        const std::optional<Point3> corner = TriangleCorner(c.p1, c.p2, c.a, c.b, c.side);
        // ASSERT returns from the whole test, so a missing corner skips the remaining rows.
        ASSERT_TRUE(corner.has_value());
        ExpectNear(*corner, c.expected);
    }
}

TEST(TriangleCorner, LengthsThatMissATriangleOnlyByRoundingGiveACornerOnTheLine) {
    // 0.1 + 0.2 is not 0.3 in binary: the three lengths make a flat triangle only to within rounding.
    const std::optional<Point3> corner = TriangleCorner({0, 0, 0}, {0.3, 0, 0}, 0.1, 0.2, 1);
    ASSERT_TRUE(corner.has_value());
    // The looser tolerance leaves room for the rounding in so nearly flat a triangle.
    ExpectNear(*corner, {0.1, 0, 0}, 1e-9);
}

// Each row breaks one condition for a triangle: a side longer than the other two together, a zero
// base, or a length that is not finite.
TEST(TriangleCorner, GivesNoCornerWhereThereIsNoTriangle) {
    const struct {
        const char* what;
        Point3 p2;
        double a, b;
    } cases[] = {
        {"a too short", {4, 0, 0}, 1, 10},
        {"b too short", {4, 0, 0}, 10, 1},
        {"P1 = P2", {0, 0, 0}, 3, 5},
        {"a not a number", {4, 0, 0}, kNaN, 5},
        {"b infinite", {4, 0, 0}, 3, std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(TriangleCorner({0, 0, 0}, c.p2, c.a, c.b, 1).has_value());
    }
}

TEST(AddTriangleFace, DrawsTheFaceWithItsCornersAsGiven) {
    HostRecorder host;
    Point3 p3;
    EXPECT_TRUE(AddTriangleFace({0, 0, 2}, {4, 0, 2}, 3, 5, 1, p3));
    ExpectNear(p3, {0, 3, 0});
    ASSERT_EQ(host.commands.size(), 1u);
    // The command carries the base points exactly as passed, still at z = 2, next to the computed
    // corner at z = 0, followed by two empty strings.
    EXPECT_EQ(host.commands[0], (CommandArgs{std::string("3dface"), Point3{0, 0, 2}, Point3{4, 0, 2}, p3,
                                             std::string(), std::string()}));
    EXPECT_TRUE(host.alerts.empty());
}

TEST(AddTriangleFace, RefusesLengthsThatMakeNoTriangleWithoutSendingAFace) {
    HostRecorder host;
    // Seeded with a distinct value to show that a refusal leaves the out parameter untouched.
    Point3 p3{7, 8, 9};
    EXPECT_FALSE(AddTriangleFace({0, 0, 0}, {4, 0, 0}, 1, 10, 1, p3));
    EXPECT_FALSE(AddTriangleFace({1, 1, 0}, {1, 1, 0}, 3, 5, 0, p3));
    EXPECT_EQ(p3, (Point3{7, 8, 9}));
    EXPECT_TRUE(host.commands.empty());
    // One alert for each refused call.
    EXPECT_EQ(host.alerts, (std::vector<std::string>{"输入有问题", "输入有问题"}));
}

// The command is still sent once; it is the host's refusal that turns the result false and raises
// the alert.
TEST(AddTriangleFace, AlertsWhenTheHostRefusesTheFace) {
    HostRecorder host;
    host.acceptCommands = false;
    Point3 p3;
    EXPECT_FALSE(AddTriangleFace({0, 0, 0}, {4, 0, 0}, 3, 5, 1, p3));
    EXPECT_EQ(host.commands.size(), 1u);
    EXPECT_EQ(host.alerts, std::vector<std::string>{"输入有问题"});
}

TEST(DrawFace, NeverSendsAPointThatIsNotANumber) {
    HostRecorder host;
    EXPECT_FALSE(DrawFace({0, 0, 0}, {1, 0, 0}, {kNaN, 0, 0}));
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(host.alerts, std::vector<std::string>{"输入有问题"});
}

// Without the preceding corner the triangle is built unplaced, and drawing it is refused before
// anything reaches the host.
TEST(LayTriangle, IsNotPlacedWhenACornerBeforeItWasMissing) {
    const FlatTriangle t = LayTriangle(std::nullopt, Point3{4, 0, 0}, 3, 5, 1, {1, 2, 3});
    EXPECT_FALSE(t.placed);
    HostRecorder host;
    EXPECT_FALSE(DrawFlatTriangle(t));
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(host.alerts, std::vector<std::string>{"输入有问题"});
}

// With first 6 and 16 divisions the 17 points fill entries 6 to 22, point k at angle k·2π/16. The
// last point repeats the first, and the −1 entries on either side stay as they were.
TEST(DivideCircle, WritesTheDivisionPointsFromFirstOn) {
    std::vector<Point3> table(kNodeTableSize, Point3{-1, -1, -1});
    ASSERT_TRUE(DivideCircle(6, 0, 0, 40, 20, 0, 16, table));
    EXPECT_EQ(table[5], (Point3{-1, -1, -1}));
    EXPECT_EQ(table[23], (Point3{-1, -1, -1}));
    ExpectNear(table[6], {20, 0, 40});
    ExpectNear(table[10], {0, 20, 40}, 1e-12);
    ExpectNear(table[14], {-20, 0, 40}, 1e-12);
    ExpectNear(table[18], {0, -20, 40}, 1e-12);
    ExpectNear(table[22], table[6], 1e-12);
    for (int k = 0; k <= 16; ++k) {
        // Each step is 2π/16 = π/8.
        const double phi = k * kPi / 8;
        ExpectNear(table[6 + k], {20 * std::cos(phi), 20 * std::sin(phi), 40}, 1e-12);
    }
}

// The tilt turns the circle about the y axis, as the normal below shows.
TEST(DivideCircle, TiltsTheCircleOutOfThePlanKeepingItsRadius) {
    // The x and z of each point turn together: the circle stays round, in the plane through the centre
    // whose normal is (−sin tilt, 0, cos tilt).
    std::vector<Point3> table(kNodeTableSize);
    const double tilt = kPi / 3;
    const Point3 centre{1, 2, 3};
    ASSERT_TRUE(DivideCircle(1, centre.x, centre.y, centre.z, 5, tilt, 12, table));
    const Point3 normal{-std::sin(tilt), 0, std::cos(tilt)};
    // Twelve divisions write thirteen points, entries 1 to 13.
    for (int i = 1; i <= 13; ++i) {
        EXPECT_NEAR(Distance(table[i], centre), 5, 1e-12);
        EXPECT_NEAR(Dot(table[i] - centre, normal), 0, 1e-12);
    }
}

// The refused cases are zero or negative divisions, a negative first index and a run past the
// table; 106 + 96 = 202 is one past the last entry.
TEST(DivideCircle, WritesNothingForNoDivisionsOrBeyondTheTable) {
    std::vector<Point3> table(kNodeTableSize, Point3{-1, -1, -1});
    EXPECT_FALSE(DivideCircle(6, 0, 0, 0, 20, 0, 0, table));
    EXPECT_FALSE(DivideCircle(6, 0, 0, 0, 20, 0, -3, table));
    EXPECT_FALSE(DivideCircle(106, 0, 0, 0, 20, 0, 96, table));  // would end at 202
    EXPECT_FALSE(DivideCircle(-1, 0, 0, 0, 20, 0, 4, table));
    // None of the refused calls wrote a single entry, which shows the bounds are checked before
    // writing.
    for (const Point3& p : table) EXPECT_EQ(p, (Point3{-1, -1, -1}));
    EXPECT_TRUE(DivideCircle(105, 0, 0, 0, 20, 0, 96, table));  // ends at 201, the last entry
}

TEST(NearestDivisionIndex, RoundsToTheNearestDivisionPoint) {
    const struct {
        int first;
        double phi;
        int n;
        int expected;
    } cases[] = {
        {1, kHalfPi, 16, 5},
        {1, 0, 16, 1},
        {6, kPi, 16, 14},
        {6, kPi / 8 * 2.4, 16, 8},
        {6, kPi / 8 * 2.6, 16, 9},
        {0, kPi, 1, 0},                       // exactly half way rounds down
        {0, std::nextafter(kPi, 4.0), 1, 1},  // just past half way rounds up
        {3, kNaN, 16, 3},                     // no angle: the first point
        {3, 1.0, 0, 3},                       // no divisions: the first point
        {3, 1e300, 16, 3},                    // beyond any count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phi);
        EXPECT_EQ(NearestDivisionIndex(c.first, c.phi, c.n), c.expected);
    }
}

// FootDistance(a, b, c) = (a² − b² + c²)/(2c): (9 − 25 + 16)/8 = 0 and (25 − 9 + 16)/8 = 4, with
// no answer for c = 0. PointAlong moves 2.5 along the unit direction (3, 4, 0)/5, adding (1.5, 2,
// 0).
TEST(SmallHelpers, FootPointAlongAndVector) {
    EXPECT_EQ(VectorBetween({1, 2, 3}, {4, 6, 8}), (Point3{3, 4, 5}));
    EXPECT_DOUBLE_EQ(*FootDistance(3, 5, 4), 0);
    EXPECT_DOUBLE_EQ(*FootDistance(5, 3, 4), 4);
    EXPECT_FALSE(FootDistance(3, 5, 0).has_value());
    ExpectNear(*PointAlong({1, 1, 1}, {4, 5, 1}, 2.5), {2.5, 3, 1});
    EXPECT_FALSE(PointAlong({1, 1, 1}, {1, 1, 1}, 2.5).has_value());
}

// After an unused index 0, each triple names end, middle and end nodes, and angle k goes into
// angles[k]. For example, (2, 1, 3) is the right angle at the origin between (1, 0, 0) and (0, 1,
// 0); points[0] is never used.
TEST(VertexAngles, PrintsTheAngleAtTheMiddleNode) {
    HostRecorder host;
    const std::vector<Point3> points{{},        {0, 0, 0},  {1, 0, 0},
                                     {0, 1, 0}, {-1, 0, 0}, {0.5, std::sqrt(0.75), 0}};
    const std::vector<int> indices{0, 2, 1, 3, 2, 1, 4, 2, 1, 5, 2, 2, 3};
    std::vector<double> angles(5, -1);
    ASSERT_TRUE(VertexAngles(4, indices, angles, points));
    EXPECT_NEAR(angles[1], 90, 1e-4);
    EXPECT_NEAR(angles[2], 180, 1e-4);  // a straight angle: the cosine is 1 and must not turn into NaN
    EXPECT_NEAR(angles[3], 60, 1e-4);
    EXPECT_EQ(angles[4], 0);  // an edge of no length has no angle
    EXPECT_EQ(host.printed, (std::vector<std::string>{"1# 角 = 90.0000°\n", "2# 角 = 180.0000°\n",
                                                      "3# 角 = 60.0000°\n", "4# 角 = 0.0000°\n"}));
}

// The first call names node 4 of four points; the second asks for three triples from seven
// indices. Both are refused before any angle is written or printed.
TEST(VertexAngles, ComputesNothingWhenAnIndexIsOutsideTheTable) {
    HostRecorder host;
    const std::vector<Point3> points(4);
    std::vector<double> angles(3, -1);
    EXPECT_FALSE(VertexAngles(2, std::vector<int>{0, 1, 2, 3, 1, 2, 4}, angles, points));
    EXPECT_FALSE(VertexAngles(3, std::vector<int>{0, 1, 2, 3, 1, 2, 3}, angles, points));
    EXPECT_EQ(angles, (std::vector<double>(3, -1)));
    EXPECT_TRUE(host.printed.empty());
}

TEST(TangentPointAngle, TouchesTheCircleWhereTheTangentFromTheLinesCrossingMeetsIt) {
    const Circle3 circle{{1, 2, 0}, {0, 0, 1}, 1.5};
    // Crossings in each quarter round the centre, so both turns of the angle are taken.
    const Point3 crossings[] = {{5, 4, 0}, {-3, 5, 0}, {-2, -1, 0}, {4, -3, 0}, {1, 6, 0}, {6, 2, 0}};
    for (const Point3& x : crossings) {
        // Folds the crossing's x and y into one number so that a failure names its row.
        SCOPED_TRACE(x.x * 100 + x.y);
        const Point3 p1 = x + Point3{2, 1, 0}, p2 = x + Point3{-4, -2, 0};
        const Point3 p3 = x + Point3{-1, 3, 0}, p4 = x + Point3{0.5, -1.5, 0};
        const std::optional<double> angle = TangentPointAngle(circle, p1, p2, p3, p4);
        ASSERT_TRUE(angle.has_value());
        // Polar turns the returned angle into a point on the circle.
        const Point3 touch = Polar(circle.centre, *angle, circle.radius);
        // The radius to the touching point is square to the tangent from the crossing.
        EXPECT_NEAR(Dot(touch - circle.centre, touch - x), 0, 1e-9);
    }
}

// The last case's lines cross at (0, 1), inside the radius 2, where no tangent exists.
TEST(TangentPointAngle, HasNoAnswerWithoutACrossingOutsideTheCircle) {
    const Circle3 circle{{0, 0, 0}, {0, 0, 1}, 2};
    EXPECT_FALSE(
        TangentPointAngle(circle, {0, 5, 0}, {1, 5, 0}, {0, 6, 0}, {3, 6, 0}).has_value());  // parallel
    EXPECT_FALSE(TangentPointAngle(circle, {0, 5, 0}, {1, 5, 0}, {0, 6, 1}, {0, 7, 1}).has_value());  // skew
    EXPECT_FALSE(
        TangentPointAngle(circle, {0, 0, 0}, {0, 0, 0}, {0, 6, 0}, {3, 6, 0}).has_value());  // no line
    EXPECT_FALSE(
        TangentPointAngle(circle, {-1, 1, 0}, {1, 1, 0}, {0, -5, 0}, {0, 5, 0}).has_value());  // inside
}

TEST(IntersectLines, FindsTheCrossingOfLinesInSpace) {
    // Both segments pass (1, 1, 1) at their midpoints, though they are not in one plane with the
    // axes.
    const std::optional<Point3> x = IntersectLines({0, 0, 0}, {2, 2, 2}, {1, 0, 3}, {1, 2, -1});
    ASSERT_TRUE(x.has_value());
    ExpectNear(*x, {1, 1, 1});
}

// NodeTable and NodeCoords are globals shared across tests, so entry 7 is seeded here rather than
// relied on.
TEST(NodeTables, CopyOnlyTheNodesAsked) {
    std::vector<Point3> nodes(8);
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i] = {double(i), 2.0 * i, 3.0 * i};
    NodeCoords[7] = {-1, -1, -1};
    StoreNodes(nodes);
    // The range is inclusive: 1 to 6 is copied, and 7 is left alone.
    CopyNodesToCoords(1, 6);
    EXPECT_EQ(NodeTable[5], (Point3{5, 10, 15}));
    EXPECT_EQ(NodeCoords[6], (Coords{6, 12, 18}));
    EXPECT_EQ(NodeCoords[7], (Coords{-1, -1, -1}));
    CopyNodesToCoords(-5, 500);  // never beyond the tables
}

}  // namespace
}  // namespace vo6
