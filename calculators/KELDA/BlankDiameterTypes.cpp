#include "BlankDiameterTypes.h"

#include <cmath>

#include "resource.h"

namespace {

using calc::Check;
using calc::Dimensions;
using calc::kPi;
using std::sqrt;

double sq(double x) {
    return x * x;
}

// The checks, in the words the note lines show. "x above y" fails only when x is greater than y; "x not
// above 0" when x is 0 or less. E compares l with a half-difference or a half-diameter that depends on the
// type; its advice is the same for all of them.
constexpr Check B{[](const Dimensions& x) { return x.d1 > x.d2; }, "d1不能大于d2", "请调整d1或d2"};
constexpr Check A{[](const Dimensions& x) { return x.d2 <= 0; }, "d2不能小于等于零", "请调整d2"};
constexpr Check C{[](const Dimensions& x) { return x.d2 > x.d3; }, "d2不能大于d3", "请调整d2或d3"};
constexpr Check F3{[](const Dimensions& x) { return x.d2 - x.d1 > x.d3 - x.d2; }, "d3太小",
                   "请调整d3或d1、d2"};
constexpr Check L1{[](const Dimensions& x) { return (x.d3 - x.d2) / 2 > x.l; }, "l太小",
                   "请调整l、d3、d1或d2"};
constexpr Check L2{[](const Dimensions& x) { return (x.d2 - x.d1) / 2 > x.l; }, "l太小", "请调整l、d2或d1"};
constexpr Check H1{[](const Dimensions& x) { return x.h > x.d / 2; }, "h太大", "请调整h或d"};
constexpr Check H2{[](const Dimensions& x) { return x.h > x.d1 / 2; }, "h太大", "请调整h或d1"};
constexpr const char* kShort = "l太小";
constexpr const char* kShortAdvice = "请调整l、d3或d2";
constexpr Check E_d3d2{[](const Dimensions& x) { return (x.d3 - x.d2) / 2 > x.l; }, kShort, kShortAdvice};
constexpr Check E_d2d1{[](const Dimensions& x) { return (x.d2 - x.d1) / 2 > x.l; }, kShort, kShortAdvice};
constexpr Check E_d{[](const Dimensions& x) { return x.d / 2 > x.l; }, kShort, kShortAdvice};
constexpr Check E_d1{[](const Dimensions& x) { return x.d1 / 2 > x.l; }, kShort, kShortAdvice};

// The corner radius of the cups whose flat bottom d1 meets their wall d2 in a quarter arc.
double corner(const Dimensions& x) {
    return (x.d2 - x.d1) / 2;
}

constexpr calc::Result D = calc::Result::BlankDiameter;

}  // namespace

const calc::Program& blankDiameterProgram() {
    static const calc::Program program{
        8,
        {
            // 1: cylindrical cup
            {{"d=", "h="},
             IDB_TYPE01,
             {},
             [](const Dimensions& x) { return sqrt(sq(x.d) + 4 * x.d * x.h); },
             D},
            // 2: cup with bottom corners of radius r
            {{"d1=", "d2=", "h="},
             IDB_TYPE02,
             {B, A},
             [](const Dimensions& x) {
                 const double r = corner(x);
                 return sqrt(sq(x.d1) + 4 * x.d2 * x.h + 2 * kPi * r * x.d1 + 8 * sq(r));
             },
             D},
            // 3: cup with a narrow flat flange
            {{"d1=", "d2=", "h="},
             IDB_TYPE03,
             {B, A},
             [](const Dimensions& x) { return sqrt(4 * x.d1 * x.h + sq(x.d2)); },
             D},
            // 4: cup with bottom corners and a flat flange
            {{"d1=", "d2=", "d3=", "h="},
             IDB_TYPE04,
             {B, C, A},
             [](const Dimensions& x) {
                 const double r = corner(x);
                 return sqrt(sq(x.d1) + 2 * kPi * r * x.d1 + 8 * sq(r) + 4 * x.d2 * x.h + sq(x.d3) -
                             sq(x.d2));
             },
             D},
            // 5: shallow dish, a convex and a concave arc up to the rim
            {{"d1=", "d2="},
             IDB_TYPE05,
             {B, A},
             [](const Dimensions& x) {
                 const double r = (x.d2 - x.d1) / 4;
                 return sqrt(sq(x.d1) + 2 * kPi * r * (x.d1 + x.d2));
             },
             D},
            // 6: cup with bottom corners and an outward rim arc
            {{"d1=", "d2=", "h="},
             IDB_TYPE06,
             {B, A},
             [](const Dimensions& x) {
                 const double r = corner(x);
                 return sqrt(sq(x.d1) + 4 * x.d2 * x.h + 2 * kPi * r * (x.d1 + x.d2) + 4 * kPi * sq(r));
             },
             D},
            // 7: conical cup
            {{"d1=", "d2=", "l="},
             IDB_TYPE07,
             {B},
             [](const Dimensions& x) { return sqrt(sq(x.d1) + 2 * x.l * (x.d1 + x.d2)); },
             D},
            // 8: cup with bottom corners, an outward arc and a flat flange
            {{"d1=", "d2=", "d3=", "h="},
             IDB_TYPE08,
             {B, C, F3},
             [](const Dimensions& x) {
                 const double r = corner(x);
                 return sqrt(sq(x.d1) + 4 * x.d2 * x.h + 2 * kPi * r * (x.d1 + x.d2) + 4 * kPi * sq(r) +
                             sq(x.d3) - sq(x.d2) - 4 * r * x.d2 - 4 * sq(r));
             },
             D},
            // 9: stepped cup
            {{"d1=", "d2=", "h1=", "h2="},
             IDB_TYPE09,
             {B, A},
             [](const Dimensions& x) { return sqrt(sq(x.d2) + 4 * (x.d1 * x.h1 + x.d2 * x.h2)); },
             D},
            // 10: stepped cup with a flat flange
            {{"d1=", "d2=", "d3=", "h1=", "h2="},
             IDB_TYPE10,
             {B, C},
             [](const Dimensions& x) { return sqrt(sq(x.d3) + 4 * (x.d1 * x.h1 + x.d2 * x.h2)); },
             D},
            // 11: cup with bottom corners and a conical flange; its corner radius is that of types 2 and 4
            {{"d1=", "d2=", "d3=", "h1=", "l="},
             IDB_TYPE11,
             {B, C, L1},
             [](const Dimensions& x) {
                 const double r = corner(x);
                 return sqrt(sq(x.d1) + 2 * kPi * r * x.d1 + 8 * sq(r) + 4 * x.d2 * x.h1 +
                             2 * x.l * (x.d2 + x.d3));
             },
             D},
            // 12: cup with a conical flange
            {{"d1=", "d2=", "h=", "l="},
             IDB_TYPE12,
             {B, A, L2},
             [](const Dimensions& x) { return sqrt(sq(x.d1) + 4 * x.d1 * x.h + 2 * x.l * (x.d1 + x.d2)); },
             D},
            // 13: shallow dish with a rim of radius r
            {{"d=", "r="},
             IDB_TYPE13,
             {},
             [](const Dimensions& x) { return sqrt(sq(x.d) + 2 * x.r * (kPi * x.d + 4 * x.r)); },
             D},
            // 14: stepped cup with a conical flange
            {{"d1=", "d2=", "d3=", "h1=", "h2=", "l="},
             IDB_TYPE14,
             {B, C, E_d3d2},
             [](const Dimensions& x) {
                 return sqrt(sq(x.d2) + 4 * (x.d1 * x.h1 + x.d2 * x.h2) + 2 * x.l * (x.d2 + x.d3));
             },
             D},
            // 15: dish with bottom corners and a conical flange
            {{"d1=", "d2=", "d3=", "l="},
             IDB_TYPE15,
             {B, C, E_d3d2},
             [](const Dimensions& x) {
                 const double r = corner(x);
                 return sqrt(sq(x.d1) + 2 * kPi * r * x.d1 + 8 * sq(r) + 2 * x.l * (x.d2 + x.d3));
             },
             D},
            // 16: conical cup with a flat flange
            {{"d1=", "d2=", "d3=", "l="},
             IDB_TYPE16,
             {B, C},
             [](const Dimensions& x) {
                 return sqrt(sq(x.d1) + 2 * x.l * (x.d1 + x.d2) + sq(x.d3) - sq(x.d2));
             },
             D},
            // 17: conical lower part under a cylinder
            {{"d1=", "d2=", "h=", "l="},
             IDB_TYPE17,
             {B, E_d2d1},
             [](const Dimensions& x) { return sqrt(sq(x.d1) + 2 * x.l * (x.d1 + x.d2) + 4 * x.d2 * x.h); },
             D},
            // 18: cylinder on a pointed cone
            {{"d=", "h=", "l="},
             IDB_TYPE18,
             {E_d},
             [](const Dimensions& x) { return sqrt(2 * x.d * (x.l + 2 * x.h)); },
             D},
            // 19: pointed cone
            {{"d=", "l="}, IDB_TYPE19, {E_d}, [](const Dimensions& x) { return sqrt(2 * x.d * x.l); }, D},
            // 20: cylinder with a flat flange on a pointed cone
            {{"d1=", "d2=", "h=", "l="},
             IDB_TYPE20,
             {B, E_d1},
             [](const Dimensions& x) { return sqrt(sq(x.d2) - sq(x.d1) + 4 * x.d1 * (x.h + x.l / 2)); },
             D},
            // 21: hemisphere
            {{"d="}, IDB_TYPE21, {}, [](const Dimensions& x) { return sqrt(2 * sq(x.d)); }, D},
            // 22: spherical cap
            {{"d=", "h="},
             IDB_TYPE22,
             {H1},
             [](const Dimensions& x) { return sqrt(sq(x.d) + 4 * sq(x.h)); },
             D},
            // 23: hemisphere with a flat flange
            {{"d1=", "d2="},
             IDB_TYPE23,
             {B},
             [](const Dimensions& x) { return sqrt(sq(x.d1) + sq(x.d2)); },
             D},
            // 24: spherical cap with a flat flange
            {{"d1=", "d2=", "h="},
             IDB_TYPE24,
             {B, H2},
             [](const Dimensions& x) { return sqrt(sq(x.d2) + 4 * sq(x.h)); },
             D},
            // 25: hemisphere under a cylinder
            {{"d=", "h="},
             IDB_TYPE25,
             {},
             [](const Dimensions& x) { return sqrt(2 * (sq(x.d) + 2 * x.d * x.h)); },
             D},
            // 26: hemisphere under a cylinder, with a flat flange
            {{"d1=", "d2=", "h="},
             IDB_TYPE26,
             {B},
             [](const Dimensions& x) { return sqrt(sq(x.d1) + sq(x.d2) + 4 * x.d1 * x.h); },
             D},
            // 27: spherical cap under a cylinder
            {{"d=", "h1=", "h2="},
             IDB_TYPE27,
             {},
             [](const Dimensions& x) { return sqrt(sq(x.d) + 4 * (sq(x.h1) + x.d * x.h2)); },
             D},
            // 28: cap under a cylinder, with a flat flange; its fourth row reads "h2"
            {{"d1=", "d2=", "h1=", "h2"},
             IDB_TYPE28,
             {B},
             [](const Dimensions& x) { return sqrt(sq(x.d2) + 4 * (sq(x.h1) + x.d1 * x.h2)); },
             D},
            // 29: hemisphere under a cylinder, with a conical flange; the factor is 1.414 as the handbook has
            // it
            {{"d1=", "d2=", "h=", "l="},
             IDB_TYPE29,
             {B, E_d2d1},
             [](const Dimensions& x) {
                 return 1.414 * sqrt(sq(x.d1) + 2 * x.d1 * x.h + x.l * (x.d1 + x.d2));
             },
             D},
            // 30: hemisphere with a conical flange
            {{"d1=", "d2=", "l="},
             IDB_TYPE30,
             {B, E_d2d1},
             [](const Dimensions& x) { return sqrt(2 * (sq(x.d1) + x.l * (x.d1 + x.d2))); },
             D},
            // 31: shallow cap with a conical flange
            {{"d1=", "d2=", "h=", "l="},
             IDB_TYPE31,
             {B, E_d2d1},
             [](const Dimensions& x) { return sqrt(sq(x.d1) + 4 * sq(x.h) + 2 * x.l * (x.d1 + x.d2)); },
             D},
            // 32: cap under a cylinder, with a conical flange
            {{"d1=", "d2=", "h1=", "h2=", "l="},
             IDB_TYPE32,
             {B, E_d2d1},
             [](const Dimensions& x) {
                 return sqrt(sq(x.d1) + 4 * (sq(x.h1) + x.d1 * x.h2 + (x.l / 2) * (x.d1 + x.d2)));
             },
             D},
        },
        IDB_START,
        {IDB_HELP, IDB_INDEX1, IDB_INDEX2, IDB_START},
        {"    所有尺寸均按中性层", "计算,毛料直径计算时,须", "自行加修边余量。本公式",
         "由表面积相等原理推算。"},
    };
    return program;
}
