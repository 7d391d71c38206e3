#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cad/ge.h"

namespace {

constexpr double kPi = std::numbers::pi;

// An independent reference for elliptic arc lengths: Carlson's symmetric integrals by duplication, in long
// double, giving the incomplete integral of the second kind E(phi, k) to about 1e-18.
long double carlsonRF(long double x, long double y, long double z) {
    for (int i = 0; i < 100; ++i) {
        const long double a = (x + y + z) / 3;
        if (std::fabs(1 - x / a) < 1e-5L && std::fabs(1 - y / a) < 1e-5L && std::fabs(1 - z / a) < 1e-5L)
            break;
        const long double l =
            std::sqrt(x) * std::sqrt(y) + std::sqrt(y) * std::sqrt(z) + std::sqrt(z) * std::sqrt(x);
        x = (x + l) / 4, y = (y + l) / 4, z = (z + l) / 4;
    }
    const long double a = (x + y + z) / 3;
    const long double dx = 1 - x / a, dy = 1 - y / a, dz = -(dx + dy);
    const long double e2 = dx * dy - dz * dz, e3 = dx * dy * dz;
    return (1 - e2 / 10 + e3 / 14 + e2 * e2 / 24 - 3 * e2 * e3 / 44) / std::sqrt(a);
}

long double carlsonRD(long double x, long double y, long double z) {
    long double sum = 0, factor = 1;
    for (int i = 0; i < 100; ++i) {
        const long double a = (x + y + 3 * z) / 5;
        if (std::fabs(1 - x / a) < 1e-5L && std::fabs(1 - y / a) < 1e-5L && std::fabs(1 - z / a) < 1e-5L)
            break;
        const long double l =
            std::sqrt(x) * std::sqrt(y) + std::sqrt(y) * std::sqrt(z) + std::sqrt(z) * std::sqrt(x);
        sum += factor / (std::sqrt(z) * (z + l));
        factor /= 4;
        x = (x + l) / 4, y = (y + l) / 4, z = (z + l) / 4;
    }
    const long double a = (x + y + 3 * z) / 5;
    const long double dx = 1 - x / a, dy = 1 - y / a, dz = -(dx + dy) / 3;
    const long double ea = dx * dy, eb = dz * dz, ec = ea - eb, ed = ea - 6 * eb, ee = ed + 2 * ec;
    return 3 * sum + factor *
                         (1 + ed * (-3.0L / 14 + 9.0L / 88 * ed - 9.0L / 52 * dz * ee) +
                          dz * (ee / 6 + dz * (-9.0L / 22 * ec + 3.0L / 26 * dz * ea))) /
                         (a * std::sqrt(a));
}

// E(phi, k) for any phi, from its values on [-pi/2, pi/2] and the complete integral.
long double ellipticE(long double phi, long double k2) {
    const long double pi = std::numbers::pi_v<long double>;
    const long double n = std::round(phi / pi);
    const long double r = phi - n * pi;
    const long double s = std::sin(r), c = std::cos(r);
    const long double q = 1 - k2 * s * s;
    const long double partial = s * carlsonRF(c * c, q, 1) - k2 * s * s * s / 3 * carlsonRD(c * c, q, 1);
    const long double complete = carlsonRF(0, 1 - k2, 1) - k2 / 3 * carlsonRD(0, 1 - k2, 1);
    return 2 * n * complete + partial;
}

// The length of x = a cos t, y = b sin t from t1 to t2 (t1 <= t2).
long double referenceLength(long double a, long double b, long double t1, long double t2) {
    const long double pi = std::numbers::pi_v<long double>;
    if (a >= b) {
        const long double k2 = 1 - (b / a) * (b / a);
        return a * (ellipticE(pi / 2 - t1, k2) - ellipticE(pi / 2 - t2, k2));
    }
    const long double k2 = 1 - (a / b) * (a / b);
    return b * (ellipticE(t2, k2) - ellipticE(t1, k2));
}

AcGeEllipArc2d headArc(double a, double b, double t1, double t2) {
    return AcGeEllipArc2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0), AcGeVector2d(0, 1), a, b, t1, t2);
}

TEST(Geometry, PointsVectorsAndSegments) {
    const AcGePoint3d p(1, 2, 3);
    EXPECT_DOUBLE_EQ(p.distanceTo(AcGePoint3d(4, 6, 3)), 5);
    AcGeTol loose;
    loose.setEqualPoint(0.1);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1.05, 2, 3), loose));
    EXPECT_FALSE(p.isEqualTo(AcGePoint3d(1.2, 2, 3), loose));
    EXPECT_FALSE(p.isEqualTo(AcGePoint3d(1.05, 2, 3)));  // the default tolerance is tight

    const AcGeLineSeg3d segment(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 3));
    EXPECT_DOUBLE_EQ(segment.length(), 5);
    const AcGePoint3d at = segment.evalPoint(0.25);
    EXPECT_DOUBLE_EQ(at.x, 1);
    EXPECT_DOUBLE_EQ(at.z, 0.75);
    EXPECT_DOUBLE_EQ(segment.paramOf(AcGePoint3d(2, 7, 1.5)), 0.5);

    EXPECT_TRUE(AcGeVector3d(1, 1, 0).isParallelTo(AcGeVector3d(-2, -2, 0)));
    EXPECT_FALSE(AcGeVector3d(1, 1, 0).isParallelTo(AcGeVector3d(1, 0, 0)));
    EXPECT_DOUBLE_EQ(AcGeVector3d(1, 0, 0).angleTo(AcGeVector3d(0, 3, 0)), kPi / 2);
}

TEST(Geometry, CircularArcRunsCounterClockwiseAboutItsNormal) {
    const AcGeCircArc3d arc(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 2, kPi / 2,
                            0);
    EXPECT_DOUBLE_EQ(arc.endAng(), 2 * kPi);  // an end before the start is taken a turn later
    EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint3d(1, 3, 0)));
    EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint3d(3, 1, 0)));
    EXPECT_DOUBLE_EQ(arc.length(), 3 * kPi);
    // Seen from below, the same angles run the other way.
    const AcGeCircArc3d below(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), AcGeVector3d(1, 0, 0), 1, 0,
                              kPi / 2);
    EXPECT_TRUE(below.endPoint().isEqualTo(AcGePoint3d(0, -1, 0)));
}

TEST(Geometry, EllipticArcLengthIsRightToTheLastDigits) {
    struct Case {
        double a, b, t1, t2;
    };
    const Case cases[] = {
        {100, 50, 0, std::acos(2 * 44.72 / 200)},  // the head of the arc-length dialog's defaults
        {100, 50, 0, kPi},                         // half the perimeter
        {100, 50, 0, 2 * kPi},                     // the whole perimeter
        {50, 120, 0.3, 2.9},                       // the minor radius the larger one
        {50, 120, -1.2, 4.4},
        {1, 1e-6, 0.1, 3.0},                     // nearly flat: the speed almost vanishes at a half turn
        {3, 3, 0.5, 1.75},                       // a circle
        {7, 2, 0.25, 0.25 + 20 * kPi + 1},       // ten turns and a bit
        {7, 2, kPi / 2 - 2e-3, kPi / 2 - 1e-3},  // a short piece (where the reference loses nothing)
        // Radii far apart: the speed turns a corner rounded off on the scale of their ratio.
        {1, 1e6, 1, kPi / 2},
        {1e6, 1, 0, 0.5},
        {1e7, 1, 0, 0.3},
        {1, 1e6, 0, 2 * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b << " t1=" << c.t1 << " t2=" << c.t2);
        const double expected = static_cast<double>(referenceLength(c.a, c.b, c.t1, c.t2));
        const double length = headArc(c.a, c.b, c.t1, c.t2).length(c.t1, c.t2);
        EXPECT_NEAR(length, expected, 2 * std::nextafter(expected, INFINITY) - 2 * expected);
        EXPECT_EQ(headArc(c.a, c.b, c.t1, c.t2).length(c.t2, c.t1), length);  // either order
    }
    EXPECT_DOUBLE_EQ(headArc(3, 3, 0, 1).length(0.5, 1.75), 3 * 1.25);
    EXPECT_NEAR(headArc(100, 50, 0, 0).length(0, std::acos(2 * 44.72 / 200)), 75.9644, 5e-5);
}

TEST(Geometry, EllipticArcPointsAndParameters) {
    const double t1 = std::acos(2 * 100.0 / 200), t2 = std::acos(2 * 44.72 / 200);
    const AcGeEllipArc2d arc = headArc(100, 50, t1, t2);
    EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint2d(100, 0)));
    EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint2d(44.72, 50 * std::sin(t2))));
    EXPECT_DOUBLE_EQ(arc.paramOf(arc.startPoint()), t1);
    EXPECT_DOUBLE_EQ(arc.paramOf(arc.endPoint()), t2);
    EXPECT_NEAR(arc.paramOf(arc.evalPoint(0.5)), 0.5, 1e-15);

    // The arc runs counter-clockwise from its start: an end before the start is reached a turn later, so
    // the arc from the second point back to the first is the long way round.
    const AcGeEllipArc2d back = headArc(100, 50, t2, t1);
    EXPECT_DOUBLE_EQ(back.paramOf(back.endPoint()), t1 + 2 * kPi);
    const double perimeter = back.length(0, 2 * kPi);
    EXPECT_NEAR(back.length(back.paramOf(back.startPoint()), back.paramOf(back.endPoint())),
                perimeter - arc.length(t1, t2), 1e-12);

    // Both ends the same point: no length.
    const AcGeEllipArc2d none = headArc(100, 50, t2, t2);
    EXPECT_EQ(none.length(none.paramOf(none.startPoint()), none.paramOf(none.endPoint())), 0);
}

}  // namespace
