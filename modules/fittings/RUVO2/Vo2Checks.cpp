/*
 * Checks the tube-on-frustum dialog: bounds derives from the frustum and tube the range of h that
 * two tests quote, and check builds the nine tests once, in the order they run. D ≤ d and β
 * outside 0–90° are rejected first, so no bound is computed with d − D or tan β at zero.
 */
#include "Vo2Checks.h"

#include <cmath>

#include "cadwin/numbers.h"

namespace bo07 {

namespace {

constexpr double kDegree = 0.017453292519943295;     // pi / 180
constexpr double kQuarterTurn = 1.5707963267948966;  // pi / 2

Bounds boundsOf(const fieldchecks::Values& v) {
    return bounds(v[D], v[d], v[H], v[r], v[h], v[beta]);
}

}  // namespace

Bounds bounds(double D, double d, double H, double r, double h, double beta) {
    // The cone the frustum is cut from: its apex stands H·D/(D − d) above the bottom.
    const double a = std::atan((D / 2) / std::fabs(H * D / (d - D)));
    const double b = beta * kDegree;
    const double q = (D / 2 - h * std::tan(a)) / (std::tan(a) + std::tan(b));
    const double rr = r * std::cos(a) / std::cos(kQuarterTurn - a - b);
    // With the defaults D 1624, d 1024, H 1350, r 213, β 35 and h 91.84: a ≈ 0.219 rad, q ≈ 858
    // and rr ≈ 282, so hmax ≈ 210 and hmin ≈ −788, and h passes both tests.
    return Bounds{a, H - q - rr, rr - (D / 2 - rr * std::tan(a)) / std::tan(b)};
}

const fieldchecks::HandlerCheck& check() {
    using fieldchecks::aboveZero;
    using fieldchecks::Pair;
    using fieldchecks::quoting;
    using fieldchecks::rule;
    using fieldchecks::Values;
    static const fieldchecks::HandlerCheck all{
        {},
        {
            aboveZero(D, "D"),
            fieldchecks::nonNegative(d, "d"),
            aboveZero(H, "H"),
            aboveZero(r, "r"),
            rule([](const Values& v) { return v[beta] <= 0 || v[beta] >= 90; }, "β取值：0°<β<90°", "请调整β"),
            rule([](const Values& v) { return v[D] <= v[d]; }, "d不能大于D", "请调整d"),
            // A negative h is left to the lower bound.
            quoting([](const Values& v) { return boundsOf(v).hmax - v[h] <= 0 && v[h] >= 0; },
                    [](const Values& v) {
                        // fabs prints the magnitude of hmax; this is reached only when hmax ≤ h.
                        return Pair{cadwin::formatC("h应<%4.2f或调整H", std::fabs(boundsOf(v).hmax)),
                                    "请减少h或增加H"};
                    }),
            quoting([](const Values& v) { return boundsOf(v).hmin >= v[h]; },
                    [](const Values& v) {
                        return Pair{cadwin::formatC("h不能小于%4.2f", boundsOf(v).hmin), "请增加h"};
                    }),
            rule([](const Values& v) { return std::fmod(v[N], 2.0) != 0; }, "n不能为奇数", "请调整n"),
        }};
    return all;
}

}  // namespace bo07
