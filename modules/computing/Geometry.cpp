/*
 * Holds the pure geometry of the pattern commands: vector arithmetic, the host-style polar point
 * and plan angle, and the two module-wide node tables. TriangleCorner places each third corner of
 * a flat pattern from two laid points and two lengths. LayTriangle wraps it so an unplaced corner
 * stays unplaced in every triangle built on it. Commands fill NodeTable, then copy the ranges they
 * need into NodeCoords for drawing. Failures come back as std::nullopt, false or a fallback value,
 * never as exceptions.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vo6 {

// Zero-initialised once; entries a command does not write keep earlier runs' values.
std::array<Point3, kNodeTableSize> NodeTable{};
std::array<Coords, kNodeTableSize> NodeCoords{};

Point3 operator+(const Point3& p, const Point3& q) {
    return {p.x + q.x, p.y + q.y, p.z + q.z};
}
Point3 operator-(const Point3& p, const Point3& q) {
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}
Point3 operator*(double s, const Point3& p) {
    return {s * p.x, s * p.y, s * p.z};
}
double Dot(const Point3& u, const Point3& v) {
    return u.x * v.x + u.y * v.y + u.z * v.z;
}
double Distance(const Point3& p, const Point3& q) {
    return std::sqrt(Dot(q - p, q - p));
}
bool IsFinite(const Point3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

Point3 Polar(const Point3& p, double angle, double distance) {
    return {p.x + distance * std::cos(angle), p.y + distance * std::sin(angle), p.z};
}

double AngleXY(const Point3& p, const Point3& q) {
    const double angle = std::atan2(q.y - p.y, q.x - p.x);
    // atan2 gives (−π, π]; a negative angle gains 2π, so −π/2 becomes 3π/2.
    return angle < 0 ? angle + kTwoPi : angle;
}

void StoreNodes(std::span<const Point3> nodes) {
    // Index 0 is skipped in both tables.
    for (std::size_t i = 1; i < nodes.size() && i < NodeTable.size(); ++i) NodeTable[i] = nodes[i];
}

void CopyNodesToCoords(int first, int last) {
    // The range is clamped to [0, kNodeTableSize − 1], so out-of-table indices are skipped without
    // error.
    for (int i = std::max(first, 0); i <= std::min(last, kNodeTableSize - 1); ++i)
        NodeCoords[i] = {NodeTable[i].x, NodeTable[i].y, NodeTable[i].z};
}

std::optional<Point3> TriangleCorner(const Point3& p1, const Point3& p2, double a, double b, int side) {
    const double c = Distance(p1, p2);
    if (!(c > 0) || !std::isfinite(c) || !std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    // f = (a² + c² − b²) / 2c, the foot's distance from p1. For example, p1 (0,0), p2 (4,0), a 3,
    // b 5: f = (9 + 16 − 25) / 8 = 0, the height is √(9 − 0) = 3, and side 1 gives the corner
    // (0,3).
    const double f = (1 / c) * (a * a + c * c - b * b) * 0.5;
    Point3 foot = p1 + (f / c) * (p2 - p1);
    // Zeroing z lays the corner in the plane z = 0 even when p1 or p2 are not.
    foot.z = 0;
    const double direction = AngleXY(p1, p2) + (side == 1 ? kHalfPi : -kHalfPi);
    // Lengths measured on one real triangle can miss by rounding when the triangle is nearly flat; only a
    // miss beyond that means the three lengths make no triangle.
    const double heightSquared = a * a - f * f;
    // The slack scales with the largest squared length, so the tolerance holds for small parts and
    // large ones alike.
    const double slack = 1e-12 * std::max({a * a, b * b, c * c});
    if (!std::isfinite(heightSquared) || heightSquared < -slack) return std::nullopt;
    const Point3 corner = Polar(foot, direction, std::sqrt(std::max(heightSquared, 0.0)));
    if (!IsFinite(corner)) return std::nullopt;
    return corner;
}

FlatTriangle LayTriangle(const std::optional<Point3>& p1, const std::optional<Point3>& p2, double a, double b,
                         int side, const std::array<int, 3>& nodes) {
    FlatTriangle triangle;
    triangle.a = a;
    triangle.b = b;
    triangle.side = side;
    triangle.nodes = nodes;
    // Without both points, p1, p2 and p3 stay at the origin and placed stays false.
    if (!p1 || !p2) return triangle;
    triangle.p1 = *p1;
    triangle.p2 = *p2;
    if (const std::optional<Point3> corner = TriangleCorner(*p1, *p2, a, b, side)) {
        triangle.p3 = *corner;
        triangle.placed = true;
    }
    return triangle;
}

bool DivideCircle(int first, double cx, double cy, double cz, double R, double tilt, int n,
                  std::span<Point3> table) {
    // n + 1 points are written, so first + n must be a valid index.
    if (n < 1 || first < 0 || static_cast<std::size_t>(first) + static_cast<std::size_t>(n) >= table.size())
        return false;
    const double step = kTwoPi / n;
    // k runs 0..n; at k = n, phi is 2π, which repeats the point for k = 0.
    for (int k = 0; k <= n; ++k) {
        const double phi = k * step;
        table[first + k] = {R * std::cos(tilt) * std::cos(phi) + cx, R * std::sin(phi) + cy,
                            R * std::sin(tilt) * std::cos(phi) + cz};
    }
    return true;
}

int NearestDivisionIndex(int first, double phi, int n) {
    if (n < 1 || !std::isfinite(phi)) return first;
    // The angle counted in steps. For example, n 4 and phi 3π/4 give c 1.5: whole 1, and a
    // fraction of 0.5 does not round up, so the result is first + 1.
    const double c = phi / (kTwoPi / n);
    // Far outside the circle's own range the count would not fit an int.
    if (std::fabs(c) > std::numeric_limits<int>::max() / 2) return first;
    // The cast truncates towards zero, so c = −1.7 gives whole −1 and fraction −0.7, and the
    // result is first − 1.
    const int whole = static_cast<int>(c);
    return first + whole + (c - whole > 0.5 ? 1 : 0);
}

Point3 VectorBetween(const Point3& p, const Point3& q) {
    return q - p;
}

std::optional<double> FootDistance(double a, double b, double c) {
    if (c == 0) return std::nullopt;
    return (a * a - b * b + c * c) / c * 0.5;
}

std::optional<Point3> PointAlong(const Point3& p, const Point3& q, double t) {
    const double length = Distance(p, q);
    // The negated test also refuses a NaN length.
    if (!(length > 0)) return std::nullopt;
    return p + (t / length) * (q - p);
}

double VertexAngle(const Point3& a, const Point3& b, const Point3& c) {
    const Point3 u = b - a;
    const Point3 v = c - b;
    const double lengths = std::sqrt(Dot(u, u)) * std::sqrt(Dot(v, v));
    if (!(lengths > 0)) return 0;
    // Rounding can carry the cosine of a straight angle just past 1.
    const double x = std::clamp(Dot(u, v) / lengths, -1.0, 1.0);
    // atan(x/√(1−x²)) is asin x. With the edges taken as b − a and c − b, the angle at b is π/2 +
    // asin x: x 0 gives 90°. At x = 1 the division gives +∞, and atan gives π/2, so the result is
    // 180°.
    return (std::atan(x / std::sqrt(1 - x * x)) + kHalfPi) * 57.29578;
}

std::optional<Point3> IntersectLines(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4) {
    const Point3 d1 = p2 - p1;
    const Point3 d2 = p4 - p3;
    const Point3 w = p1 - p3;
    const double aa = Dot(d1, d1);
    const double ab = Dot(d1, d2);
    const double bb = Dot(d2, d2);
    if (!(aa > 0) || !(bb > 0)) return std::nullopt;
    const double denominator = aa * bb - ab * ab;  // |d1|² |d2|² sin² of the angle between the lines
    // The sin² of the angle is compared relative to the lengths, so nearly parallel lines are
    // refused at any scale.
    if (!(denominator > 1e-18 * aa * bb)) return std::nullopt;
    // s and t place the closest points of the two lines along d1 and d2.
    const double s = (ab * Dot(d2, w) - bb * Dot(d1, w)) / denominator;
    const double t = (aa * Dot(d2, w) - ab * Dot(d1, w)) / denominator;
    const Point3 onFirst = p1 + s * d1;
    const Point3 onSecond = p3 + t * d2;
    const double scale = std::max({std::sqrt(aa), std::sqrt(bb), Distance(p1, p3), Distance(onFirst, p1)});
    // Skew lines whose closest points stay apart by more than 1e-9 of the figure's size have no
    // intersection.
    if (Distance(onFirst, onSecond) > 1e-9 * scale) return std::nullopt;
    return onFirst;
}

std::optional<double> TangentPointAngle(const Circle3& circle, const Point3& p1, const Point3& p2,
                                        const Point3& p3, const Point3& p4) {
    const std::optional<Point3> x = IntersectLines(p1, p2, p3, p4);
    if (!x) return std::nullopt;
    const double e = Distance(*x, circle.centre);
    const double tangentSquared = e * e - circle.radius * circle.radius;
    if (!(e > 0) || tangentSquared < 0) return std::nullopt;
    const double k = AngleXY(circle.centre, *x);
    // g is the angle at the centre between CX and the tangent point: sin g = tangent length /
    // |CX|.
    const double g = std::asin(std::sqrt(tangentSquared) / e);
    // 4.71238898038469 is 3π/2. When X lies in the second or fourth quadrant about the centre, the
    // tangent point on the clockwise side is taken; otherwise the one on the counter-clockwise
    // side.
    const bool turnBack = (k >= kHalfPi && k < kPi) || k >= 4.71238898038469;
    return turnBack ? k - g : k + g;
}

}  // namespace vo6
