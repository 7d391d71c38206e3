#include "SurfaceAreaTypes.h"

#include <cmath>

#include "resource.h"

namespace {

using calc::Check;
using calc::Dimensions;
using calc::kPi;
using std::cos;
using std::sqrt;

double sq(double x) {
    return x * x;
}
double cube(double x) {
    return x * x * x;
}

// Only types 2, 5 and 7 test their dimensions. S7 fails on equality too: a frustum's slant is longer than
// the difference of its radii.
constexpr Check B{[](const Dimensions& x) { return x.d1 > x.d2; }, "d1不能大于d2", "请调整d1或d2"};
constexpr Check P1{[](const Dimensions& x) { return x.d1 <= 0; }, "d1不能小于等于零", "请调整d1"};
constexpr Check P2{[](const Dimensions& x) { return x.d2 <= 0; }, "d2不能小于等于零", "请调整d2"};
constexpr Check S5{[](const Dimensions& x) { return x.d / 2 > x.l; }, "l太小", "请调整l或d"};
constexpr Check S7{[](const Dimensions& x) { return (x.d2 - x.d1) / 2 >= x.l; }, "l太小", "请调整l或d"};

// The paraboloid's area between the radii r0 and r1 (p its parameter, y = x² / 2p), as the handbook
// writes it for the frustum; the whole paraboloid starts at r0 = 0, where the first root is p³.
double paraboloid(double p, double root0, double r1) {
    return 2 * kPi / (3 * p) * (sqrt(cube(sq(r1) + sq(p))) - root0);
}

constexpr calc::Result f = calc::Result::Area;

}  // namespace

const calc::Program& surfaceAreaProgram() {
    static const calc::Program program{
        6,
        {
            // 1: flat disc
            {{"d="}, IDB_TYPE01, {}, [](const Dimensions& x) { return kPi * sq(x.d) / 4; }, f},
            // 2: flat ring
            {{"d1=", "d2="},
             IDB_TYPE02,
             {B, P1, P2},
             [](const Dimensions& x) { return kPi / 4 * (sq(x.d2) - sq(x.d1)); },
             f},
            // 3: tube
            {{"d=", "h="}, IDB_TYPE03, {}, [](const Dimensions& x) { return kPi * x.d * x.h; }, f},
            // 4: tube cut obliquely
            {{"d=", "h1=", "h2="},
             IDB_TYPE04,
             {},
             [](const Dimensions& x) { return kPi * x.d / 2 * (x.h1 + x.h2); },
             f},
            // 5: pointed cone by its slant length
            {{"d=", "l="}, IDB_TYPE05, {S5}, [](const Dimensions& x) { return kPi * x.d * x.l / 2; }, f},
            // 6: pointed cone by its height
            {{"d=", "h="},
             IDB_TYPE06,
             {},
             [](const Dimensions& x) { return kPi * x.d / 4 * sqrt(sq(x.d) + 4 * sq(x.h)); },
             f},
            // 7: frustum by its slant length
            {{"d1=", "d2=", "l="},
             IDB_TYPE07,
             {B, P1, P2, S7},
             [](const Dimensions& x) { return kPi * x.l / 2 * (x.d1 + x.d2); },
             f},
            // 8: frustum by its height: type 7's area with the slant length the height and radii give
            {{"d1=", "d2=", "h="},
             IDB_TYPE08,
             {},
             [](const Dimensions& x) {
                 return kPi / 2 * (x.d1 + x.d2) * sqrt(sq(x.h) + sq((x.d2 - x.d1) / 2));
             },
             f},
            // 9: hemisphere
            {{"d="}, IDB_TYPE09, {}, [](const Dimensions& x) { return kPi * sq(x.d) / 2; }, f},
            // 10: spherical cap by the sphere's radius
            {{"r=", "h="}, IDB_TYPE10, {}, [](const Dimensions& x) { return 2 * kPi * x.r * x.h; }, f},
            // 11: spherical cap by its chord
            {{"d=", "h="},
             IDB_TYPE11,
             {},
             [](const Dimensions& x) { return kPi / 4 * (4 * sq(x.h) + sq(x.d)); },
             f},
            // 12: tube with a hemispherical bottom, h its whole height
            {{"d=", "h="}, IDB_TYPE12, {}, [](const Dimensions& x) { return kPi * x.d * x.h; }, f},
            // 13: spherical zone
            {{"r=", "h="}, IDB_TYPE13, {}, [](const Dimensions& x) { return 2 * kPi * x.r * x.h; }, f},
            // 14: quarter convex ring
            {{"d=", "r="},
             IDB_TYPE14,
             {},
             [](const Dimensions& x) { return kPi / 4 * (2 * kPi * x.r * x.d + 8 * sq(x.r)); },
             f},
            // 15: convex ring arc of angle α from angle β, in radians
            {{"d=", "r=", "α=", "β="},
             IDB_TYPE15,
             {},
             [](const Dimensions& x) {
                 return kPi * x.d * x.r * x.alpha + 2 * kPi * sq(x.r) * (cos(x.beta) - cos(x.alpha + x.beta));
             },
             f},
            // 16: quarter concave ring
            {{"d=", "r="},
             IDB_TYPE16,
             {},
             [](const Dimensions& x) { return kPi / 4 * (2 * kPi * x.r * x.d - 8 * sq(x.r)); },
             f},
            // 17: concave ring arc of angle α from angle β, in radians
            {{"d=", "r=", "α=", "β="},
             IDB_TYPE17,
             {},
             [](const Dimensions& x) {
                 return kPi * x.d * x.r * x.alpha - 2 * kPi * sq(x.r) * (cos(x.beta) - cos(x.alpha + x.beta));
             },
             f},
            // 18: half torus
            {{"d=", "r="}, IDB_TYPE18, {}, [](const Dimensions& x) { return sq(kPi) * x.d * x.r; }, f},
            // 19: dish with a half-round rim
            {{"d=", "r="},
             IDB_TYPE19,
             {},
             [](const Dimensions& x) { return sq(kPi) * x.d * x.r + kPi / 4 * sq(x.d - 2 * x.r); },
             f},
            // 20: ring of two arcs between its rims
            {{"d=", "r="}, IDB_TYPE20, {}, [](const Dimensions& x) { return sq(kPi) * x.d * x.r; }, f},
            // 21: ring whose section is a 90-degree arc
            {{"d=", "r="},
             IDB_TYPE21,
             {},
             [](const Dimensions& x) { return sq(kPi) * x.r * (x.d / 2 + 0.9 * x.r); },
             f},
            // 22: ring whose section is an outward semicircle
            {{"d=", "r="},
             IDB_TYPE22,
             {},
             [](const Dimensions& x) { return 2 * sq(kPi) * x.r * (x.d / 2 + 0.637 * x.r); },
             f},
            // 23: ring whose section is an inward semicircle
            {{"d=", "r="},
             IDB_TYPE23,
             {},
             [](const Dimensions& x) { return 2 * sq(kPi) * x.r * (x.d / 2 - 0.637 * x.r); },
             f},
            // 24: paraboloid
            {{"r=", "h="},
             IDB_TYPE24,
             {},
             [](const Dimensions& x) {
                 const double p = sq(x.r) / (2 * x.h);
                 return paraboloid(p, cube(p), x.r);
             },
             f},
            // 25: paraboloid frustum
            {{"r1=", "r2=", "h="},
             IDB_TYPE25,
             {},
             [](const Dimensions& x) {
                 const double p = (sq(x.r2) - sq(x.r1)) / (2 * x.h);
                 return paraboloid(p, sqrt(cube(sq(p) + sq(x.r1))), x.r2);
             },
             f},
            // 26: the sum of the areas
            {{"f1", "f2", "f3", "f4", "f5", "f6"},
             IDB_TYPE26,
             {},
             [](const Dimensions& x) { return x.f[0] + x.f[1] + x.f[2] + x.f[3] + x.f[4] + x.f[5]; },
             f},
            // 27: the blank diameter from the sum, added from the last area to the first
            {{"f1", "f2", "f3", "f4", "f5", "f6"},
             IDB_TYPE27,
             {},
             [](const Dimensions& x) {
                 return sqrt(4 / kPi * (x.f[5] + x.f[4] + x.f[3] + x.f[2] + x.f[1] + x.f[0]));
             },
             calc::Result::BlankDiameter},
        },
        IDB_START,
        {IDB_HELP, IDB_INDEX1, IDB_INDEX2, IDB_TRIM_PLAIN, IDB_TRIM_FLANGED, IDB_START},
        {"    可将旋转体展开件分", "解后的各简单几何形体的", "表面积，按下面公式计算", "由出毛料直径尺寸："},
    };
    return program;
}
