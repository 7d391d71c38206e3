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

TEST(DihedralAngle, RefusesPointsThatMakeNoFaces) {
    const Figure figures[] = {
        {"P1 = P2", {1, 2, 3}, {1, 2, 3}, {4, 0, 0}, {0, 4, 0}},
        {"all four points the same", {7, 7, 7}, {7, 7, 7}, {7, 7, 7}, {7, 7, 7}},
        {"P3 on the edge", {0, 0, 0}, {10, 0, 0}, {4, 0, 0}, {0, 4, 0}},
        {"P3 on the line beyond P2", {0, 0, 0}, {10, 0, 0}, {25, 0, 0}, {0, 4, 0}},
        {"P4 on the line before P1", {1, 1, 1}, {2, 2, 2}, {1, 0, 0}, {-3, -3, -3}},
        {"P3 = P1", {1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {0, 4, 0}},
        {"P4 = P2", {1, 2, 3}, {4, 5, 6}, {0, 4, 0}, {4, 5, 6}},
        // Off the line by a part in 10^13 of the figure: no more than rounding.
        {"P3 off the line by rounding", {0, 0, 0}, {1000, 0, 0}, {500, 1e-10, 0}, {0, 4, 0}},
        {"not a number", {0, 0, 0}, {10, 0, 0}, {0, NAN, 0}, {0, 4, 0}},
        {"infinite", {0, 0, 0}, {INFINITY, 0, 0}, {0, 4, 0}, {0, 0, 4}},
    };
    for (const Figure& f : figures) EXPECT_FALSE(DihedralAngle(f.p1, f.p2, f.p3, f.p4).has_value()) << f.what;
    // Close to the line, but clearly off it, still makes a face.
    EXPECT_TRUE(DihedralAngle({0, 0, 0}, {1000, 0, 0}, {500, 1e-4, 0}, {0, 4, 0}).has_value());
}

}  // namespace
