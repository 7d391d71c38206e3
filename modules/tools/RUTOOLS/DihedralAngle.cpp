#include "DihedralAngle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lmj {

namespace {

// A face point counts as on the edge's line when its distance from the line is below this part of its
// distance from the nearer end: no more than the rounding of the differences and the cross product, so
// that nearer still the face could not be told from the line.
constexpr double kOnLine = 8 * std::numeric_limits<double>::epsilon();

Point3 minus(const Point3& a, const Point3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Point3 cross(const Point3& a, const Point3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const Point3& a, const Point3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double length(const Point3& v) {
    return std::hypot(v[0], v[1], v[2]);
}

bool finite(const Point3& p) {
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
}

// The difference of two points as a vector whose largest component lies in [1, 2), times 2^exponent. Only
// directions matter to the angle, and powers of two scale exactly: products of these vectors neither
// overflow nor underflow, whether the points lie 1e308 apart or a subnormal distance (a difference that
// small is exact, and exact again once scaled up).
struct Difference {
    Point3 vector;
    int exponent = 0;
    bool isZero() const { return vector == Point3{0, 0, 0}; }
};

Difference difference(const Point3& to, const Point3& from) {
    Difference d{minus(to, from), 0};
    if (!finite(d.vector)) {
        // Halving loses nothing that could matter beside a difference beyond the largest double.
        d = {minus({to[0] / 2, to[1] / 2, to[2] / 2}, {from[0] / 2, from[1] / 2, from[2] / 2}), 1};
    }
    const double largest = std::max({std::fabs(d.vector[0]), std::fabs(d.vector[1]), std::fabs(d.vector[2])});
    if (largest == 0) return d;
    const int shift = std::ilogb(largest);
    for (double& c : d.vector) c = std::scalbn(c, -shift);
    d.exponent += shift;
    return d;
}

// The shorter of two differences.
Difference shorter(const Difference& a, const Difference& b) {
    return std::ldexp(length(a.vector), a.exponent - b.exponent) <= length(b.vector) ? a : b;
}

// The normal of the face through the edge and a face point, or nothing when the point lies on the edge's
// line within rounding. The point is taken from the nearer end of the edge, so that the cross product
// loses no more than that distance's rounding.
std::optional<Point3> faceNormal(const Difference& edge, const Point3& p1, const Point3& p2,
                                 const Point3& p) {
    const Difference toPoint = shorter(difference(p, p1), difference(p, p2));
    const Point3 normal = cross(edge.vector, toPoint.vector);
    // |edge x toPoint| / (|edge| |toPoint|) is the point's distance from the line over its distance from
    // the end.
    if (length(normal) <= kOnLine * length(edge.vector) * length(toPoint.vector)) return std::nullopt;
    return normal;
}

}  // namespace

std::optional<double> DihedralAngle(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4) {
    if (!finite(p1) || !finite(p2) || !finite(p3) || !finite(p4)) return std::nullopt;
    const Difference edge = difference(p2, p1);
    if (edge.isZero()) return std::nullopt;
    // Each face's normal is its half-plane's direction turned a right angle about the edge, so the normals
    // make the angle the half-planes make.
    const std::optional<Point3> normal3 = faceNormal(edge, p1, p2, p3);
    const std::optional<Point3> normal4 = faceNormal(edge, p1, p2, p4);
    if (!normal3 || !normal4) return std::nullopt;
    // The arc tangent of sine and cosine keeps its precision near 0 and 180 degrees, where the arc cosine
    // of the cosine alone would not.
    const double radians = std::atan2(length(cross(*normal3, *normal4)), dot(*normal3, *normal4));
    return radians * 180 / std::numbers::pi;
}

}  // namespace lmj
