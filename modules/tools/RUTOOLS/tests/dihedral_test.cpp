// The dihedral angle against values worked out apart from the module: by hand where the figure shows it,
// and by dihedral_reference.py (exact arithmetic) for the general figures.
#include <gtest/gtest.h>

#include <cmath>

#include "DihedralAngle.h"

namespace {

using lmj::DihedralAngle;
using lmj::Point3;

struct Figure {
    const char* what;
    Point3 p1, p2, p3, p4;
};

struct Angle {
    Figure figure;
    double degrees;
};

const Angle kAngles[] = {
    // The dialog's starting points.
    {{"the starting points",
      {1623.64, 858.13, 564.55},
      {2576.82, 821.11, 0},
      {1576.6, 821.11, 0},
      {2550.6, 856.79, 316.17}},
     176.71579728417137},
    // The faces z = 0 (towards +y) and y = 0 (towards +z).
    {{"right angle", {0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {3, 0, 7}}, 90},
    // The same right angle with the edge the other way and off the axes.
    {{"right angle, edge reversed", {5, 5, 5}, {5, 5, 5.001}, {5.002, 5, 5}, {5, 4.997, 5.0005}}, 90},
    // Towards +y, and towards -y +z at 45 degrees.
    {{"135 degrees", {0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {4, -2, 2}}, 135},
    {{"both faces on one side", {0, 0, 0}, {10, 0, 0}, {2, 3, 0}, {7, 1, 0}}, 0},
    {{"one plane, two sides", {0, 0, 0}, {10, 0, 0}, {2, 3, 0}, {5, -4, 0}}, 180},
    {{"obtuse", {1, 2, 3}, {7, -1, 4}, {2, 6, -1}, {-3, 4, 8}}, 133.53666470887367},
    {{"acute", {1, 2, 3}, {7, -1, 4}, {2, 6, -1}, {4.5, 3, 2.25}}, 18.719352387381388},
    {{"drawing coordinates",
      {-120.75, 310.2, 45},
      {880.4, -15.6, 512.3},
      {300, 700.125, -80},
      {400, 240, 615.8}},
     97.601727187265382},
    // Nearly closed and nearly flat: where an arc cosine would lose its digits.
    {{"nearly closed", {0, 0, 0}, {10, 0, 0}, {2, 3, 0}, {7, 1, 1e-7}}, 5.7295779513082136e-06},
    {{"nearly flat", {0, 0, 0}, {10, 0, 0}, {2, 3, 0}, {7, -1, 1e-7}}, 179.99999427042206},
};

constexpr double kTolerance = 1e-9;

Point3 moved(const Point3& p, double scale, const Point3& offset) {
    return {p[0] * scale + offset[0], p[1] * scale + offset[1], p[2] * scale + offset[2]};
}

TEST(DihedralAngle, MatchesTheIndependentValues) {
    for (const Angle& a : kAngles) {
        const Figure& f = a.figure;
        const std::optional<double> got = DihedralAngle(f.p1, f.p2, f.p3, f.p4);
        ASSERT_TRUE(got.has_value()) << f.what;
        EXPECT_NEAR(*got, a.degrees, kTolerance) << f.what;
        // The faces are the same whichever face is named first.
        const std::optional<double> swapped = DihedralAngle(f.p1, f.p2, f.p4, f.p3);
        ASSERT_TRUE(swapped.has_value()) << f.what;
        EXPECT_NEAR(*swapped, a.degrees, kTolerance) << f.what << ", faces swapped";
    }
}

// The drawing's units and where the figure lies do not change its angle: a figure a millionth of a unit
// across, and one of a million units far from the origin, keep it.
TEST(DihedralAngle, DependsOnTheShapeAlone) {
    const struct {
        double scale;
        Point3 offset;
    } placements[] = {{1e-6, {0, 0, 0}}, {1e6, {0, 0, 0}}, {1e-3, {2e3, -1e3, 5e2}}, {1e150, {0, 0, 0}}};
    for (const Angle& a : kAngles) {
        const Figure& f = a.figure;
        for (const auto& [scale, offset] : placements) {
            const std::optional<double> got =
                DihedralAngle(moved(f.p1, scale, offset), moved(f.p2, scale, offset),
                              moved(f.p3, scale, offset), moved(f.p4, scale, offset));
            ASSERT_TRUE(got.has_value()) << f.what << " at scale " << scale;
            // Moving the figure rounds its coordinates; the angle stays within what that rounding allows.
            EXPECT_NEAR(*got, a.degrees, offset[0] == 0 ? kTolerance : 1e-6)
                << f.what << " at scale " << scale;
        }
    }
}

// Figures that the figure's size alone cannot measure: coordinates from subnormal to beyond half the largest
// double, an edge much shorter than the faces, and face points close to the edge's line. Each angle is the
// exact one of the doubles (dihedral_reference.py); its tolerance is what the rounding of the face point's
// difference from the nearer end of the edge allows.
TEST(DihedralAngle, IsRightOverTheWholeRangeOfDoubles) {
    const struct {
        Figure figure;
        double degrees;
        double tolerance;
    } angles[] = {
        {{"subnormal coordinates", {0, 0, 0}, {1e-310, 0, 0}, {0, 1e-310, 0}, {0, 0, 1e-310}},
         90,
         kTolerance},
        {{"the smallest subnormal", {5e-324, 0, 0}, {0, 5e-324, 0}, {0, 0, 5e-324}, {5e-324, 5e-324, 5e-324}},
         70.528779365509308,
         kTolerance},
        {{"tiny",
          {1e-300, 2e-300, 3e-300},
          {7e-300, -1e-300, 4e-300},
          {2e-300, 6e-300, -1e-300},
          {-3e-300, 4e-300, 8e-300}},
         133.53666470887367,
         kTolerance},
        // Differences beyond the largest double.
        {{"an edge from -1e308 to 1e308", {-1e308, 0, 0}, {1e308, 0, 0}, {0, 1e308, 0}, {0, -1e308, 1e308}},
         135,
         kTolerance},
        {{"every difference beyond the largest double",
          {-1.7e308, -1.7e308, 0},
          {1.7e308, 1.7e308, 0},
          {0, 0, 1.7e308},
          {1.7e308, -1.7e308, 0}},
         90,
         kTolerance},
        // The faces a 1e-300 wide beside an edge 1e308 long: each point is measured from its nearer end.
        {{"faces beside the end of a huge edge",
          {1e308, 0, 0},
          {0, 1e-300, 0},
          {0, 1e-300, 1e-300},
          {0, 2e-300, 0}},
         90,
         kTolerance},
        {{"an edge 1e-9 long, the face points 100 away",
          {0, 0, 0},
          {1e-9, 2e-9, 0},
          {100, 100, 3},
          {-50, 20, 100}},
         114.38274407916572,
         kTolerance},
        // 1e-6 off an edge 1e4 long: half-way along it the rounding of a difference of 5e3 turns the face by
        // up to about 1e-16 * 5e3 / 1e-6 radians; 1 from an end it loses a thousandth of that.
        {{"a face point 1e-6 off the middle of a 1e4 edge",
          {0, 0, 0},
          {6000, 8000, 0},
          {2999.99999936, 4000.00000048, 6e-07},
          {1000, 3000, -2000}},
         100.30484653820184,
         1e-4},
        {{"a face point 1e-6 off a 1e4 edge, 1 from its end",
          {0, 0, 0},
          {8000, 4000, 1000},
          {7999.111111558325, 3999.5555546611286, 999.8888888888889},
          {300, -200, 2500}},
         82.761276085596535,
         1e-7},
    };
    for (const auto& [f, degrees, tolerance] : angles) {
        for (const bool swapped : {false, true}) {
            const std::optional<double> got =
                swapped ? DihedralAngle(f.p1, f.p2, f.p4, f.p3) : DihedralAngle(f.p1, f.p2, f.p3, f.p4);
            ASSERT_TRUE(got.has_value()) << f.what << (swapped ? ", faces swapped" : "");
            EXPECT_NEAR(*got, degrees, tolerance) << f.what << (swapped ? ", faces swapped" : "");
        }
    }
}

TEST(DihedralAngle, RefusesPointsThatMakeNoFaces) {
    const Figure figures[] = {
        {"P1 = P2", {1, 2, 3}, {1, 2, 3}, {4, 0, 0}, {0, 4, 0}},
        {"all four points the same", {7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}},
        {"P3 on the edge", {0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {0, 4, 0}},
        {"P3 on the line beyond P2", {0, 0, 0}, {10, 0, 0}, {25, 0, 0}, {0, 4, 0}},
        {"P4 on the line before P1", {1, 1, 1}, {2, 2, 2}, {1, 0, 0}, {-3, -3, -3}},
        {"P3 = P1", {1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {0, 4, 0}},
        {"P4 = P2", {1, 2, 3}, {4, 5, 6}, {0, 4, 0}, {4, 5, 6}},
        // Off the line by less than the rounding of its distance from the ends.
        {"P3 off the line by rounding", {0, 0, 0}, {1000, 0, 0}, {500, 1e-14, 0}, {0, 4, 0}},
        {"typed on one line, rounded off it", {0, 0, 0}, {1.1, 2.2, 3.3}, {3.3, 6.6, 9.9}, {0, 4, 0}},
        {"on one line across the range of doubles",
         {-1e308, -1e308, 0},
         {1e308, 1e308, 0},
         {5e-324, 5e-324, 0},
         {0, 4, 0}},
        {"P1 = P2, subnormal", {5e-324, 0, 0}, {5e-324, 0, 0}, {0, 5e-324, 0}, {0, 0, 5e-324}},
        {"not a number", {0, 0, 0}, {10, 0, 0}, {0, NAN, 0}, {0, 4, 0}},
        {"infinite", {0, 0, 0}, {INFINITY, 0, 0}, {0, 4, 0}, {0, 0, 4}},
    };
    for (const Figure& f : figures) EXPECT_FALSE(DihedralAngle(f.p1, f.p2, f.p3, f.p4).has_value()) << f.what;
    // Close to the line, but clearly off it, still makes a face.
    EXPECT_TRUE(DihedralAngle({0, 0, 0}, {1000, 0, 0}, {500, 1e-4, 0}, {0, 4, 0}).has_value());
    EXPECT_TRUE(DihedralAngle({0, 0, 0}, {1000, 0, 0}, {500, 1e-10, 0}, {0, 4, 0}).has_value());
}

}  // namespace
