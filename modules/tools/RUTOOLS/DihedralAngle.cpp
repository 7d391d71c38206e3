#include "DihedralAngle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lmj {

namespace {

// A point closer to the edge's line than this part of the figure's size counts as on it: nearer still,
// the rounding of the input alone could turn its face by a visible angle.
constexpr double kOnLine = 1e-10;

Point3 minus(const Point3& a, const Point3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Point3 scaled(const Point3& v, double factor) {
    return {v[0] * factor, v[1] * factor, v[2] * factor};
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

}  // namespace

std::optional<double> DihedralAngle(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4) {
    if (!finite(p1) || !finite(p2) || !finite(p3) || !finite(p4)) return std::nullopt;
    const Point3 edge = minus(p2, p1), to3 = minus(p3, p1), to4 = minus(p4, p1);
    const double size = std::max({length(edge), length(to3), length(to4)});
    if (!(size > 0) || !std::isfinite(size)) return std::nullopt;
    // In units of the figure's size, so that neither tiny nor huge coordinates lose their products.
    const Point3 e = scaled(edge, 1 / size), a = scaled(to3, 1 / size), b = scaled(to4, 1 / size);
    const double edgeLength = length(e);
    if (edgeLength <= kOnLine) return std::nullopt;
    // Each face's normal is its half-plane's direction turned a right angle about the edge, so the normals
    // make the angle the half-planes make. |e x a| / |e| is the distance of P3 from the edge's line.
    const Point3 normal3 = cross(e, a), normal4 = cross(e, b);
    if (length(normal3) <= kOnLine * edgeLength || length(normal4) <= kOnLine * edgeLength)
        return std::nullopt;
    // The arc tangent of sine and cosine keeps its precision near 0 and 180 degrees, where the arc cosine
    // of the cosine alone would not.
    const double radians = std::atan2(length(cross(normal3, normal4)), dot(normal3, normal4));
    return radians * 180 / std::numbers::pi;
}

}  // namespace lmj
