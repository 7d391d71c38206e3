// The geometry of the transition and star commands: points, the two node tables, the triangle kernel that
// lays a flat pattern out triangle by triangle, the circle division, and the module's further helpers.
// Everything here is pure; drawing and printing go through GeometryEdge.h.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace vo6 {

struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
    bool operator==(const Point3&) const = default;
};

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kTwoPi = 6.283185307179586;

Point3 operator+(const Point3& p, const Point3& q);
Point3 operator-(const Point3& p, const Point3& q);
Point3 operator*(double s, const Point3& p);
double Dot(const Point3& u, const Point3& v);
double Distance(const Point3& p, const Point3& q);
bool IsFinite(const Point3& p);

// The host's polar point: the point at distance `distance` from p in direction `angle` of the XY plane,
// with p's z.
Point3 Polar(const Point3& p, double angle, double distance);
// The host's angle of p→q in the XY plane, in [0, 2π); 0 when the two coincide in plan.
double AngleXY(const Point3& p, const Point3& q);

// The module-wide node tables, index 0 unused. NodeTable holds the nodes a command computes; NodeCoords the
// copies a command hands to the host's "3dface". Both keep their contents between runs.
inline constexpr int kNodeTableSize = 202;
using Coords = std::array<double, 3>;
extern std::array<Point3, kNodeTableSize> NodeTable;
extern std::array<Coords, kNodeTableSize> NodeCoords;

// Puts nodes[1..] into NodeTable[1..], as far as the table reaches.
void StoreNodes(std::span<const Point3> nodes);

// Copies NodeTable[first..last] into NodeCoords; indices outside the tables are left alone.
void CopyNodesToCoords(int first, int last);

// The third corner P3 of the triangle P1 P2 P3 with |P1P3| = a and |P2P3| = b, laid in the plane z = 0, on
// the left of P1→P2 when side is 1 and on the right otherwise. The foot of the height lies at f/c along
// P1P2 with its z set to 0, and P3 at the height from the foot, square to P1→P2 in plan. No corner when the
// lengths do not make a triangle (a² < f² beyond rounding) or P1 = P2; lengths that make a triangle only
// to within rounding give a corner on the line.
std::optional<Point3> TriangleCorner(const Point3& p1, const Point3& p2, double a, double b, int side);

// One triangle of a flat pattern: p3 placed from p1 and p2 with |p1p3| = a and |p2p3| = b.
struct FlatTriangle {
    Point3 p1;
    Point3 p2;
    Point3 p3;
    double a = 0;
    double b = 0;
    int side = 0;
    std::array<int, 3> nodes{};  // the model's nodes whose images p1, p2 and p3 are
    bool placed = false;         // false: no corner, so the triangle cannot be drawn
};

// Lays the triangle with TriangleCorner. A missing p1 or p2 (the corner of an earlier triangle that could
// not be placed) leaves it unplaced too, so one failure never draws a wrong pattern further on.
FlatTriangle LayTriangle(const std::optional<Point3>& p1, const std::optional<Point3>& p2, double a, double b,
                         int side, const std::array<int, 3>& nodes);

// Writes the n + 1 points of the circle (centre, radius R) into table[first..first + n], the point for n
// repeating the point for 0. With tilt 0 the circle lies level; a tilt turns it about its diameter along
// y (x = R cos tilt cos φ, z = R sin tilt cos φ). Writes nothing and returns false when n < 1 or the points
// do not fit the table.
bool DivideCircle(int first, double cx, double cy, double cz, double R, double tilt, int n,
                  std::span<Point3> table);

// The index of the division point of DivideCircle (first, ..., n) nearest to the angle phi; a fraction of
// exactly one half rounds down. first when n < 1 or phi is not a finite angle.
int NearestDivisionIndex(int first, double phi, int n);

// q − p.
Point3 VectorBetween(const Point3& p, const Point3& q);

// (a² − b² + c²) / c · 0.5: how far along the side c the height of the triangle with sides a, b, c meets
// it, measured from the end where a starts. None when c is 0.
std::optional<double> FootDistance(double a, double b, double c);

// The point at distance t from p towards q. None when p and q coincide.
std::optional<Point3> PointAlong(const Point3& p, const Point3& q, double t);

// The angle at b between the edges to a and to c, in degrees (0 to 180); 0 when an edge has no length.
double VertexAngle(const Point3& a, const Point3& b, const Point3& c);

// The intersection of the unbounded lines p1p2 and p3p4. None when a line has no direction, the lines are
// parallel, or they pass each other without meeting.
std::optional<Point3> IntersectLines(const Point3& p1, const Point3& p2, const Point3& p3, const Point3& p4);

struct Circle3 {
    Point3 centre;
    Point3 normal{0, 0, 1};  // carried with the circle; the tangent angle is taken in plan and needs none
    double radius = 0;
};

// The polar angle, seen from the circle's centre, at which a tangent from X touches the circle, X being the
// intersection of the lines p1p2 and p3p4. None when the lines do not meet or X lies inside the circle.
std::optional<double> TangentPointAngle(const Circle3& circle, const Point3& p1, const Point3& p2,
                                        const Point3& p3, const Point3& p4);

}  // namespace vo6
