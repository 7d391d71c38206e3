/*
 * Builds the one check that the tube-into-cone dialogs share, reading its values by the
 * conetube::Field indices. It first tests each dimension's own range, then that d stays within D
 * and h within H. Last, it tests whether the tube's reach fits between h and both ends of H.
 */
#include "BoChecks.h"

#include <cmath>

namespace conetube {

double reach(double D, double d, double H, double r) {
    // Half the difference of the diameters over the height is the tangent of the side's slope: D =
    // 100, d = 60, H = 40 gives atan(0.5), about 26.6°, so r = 10 reaches about 4.47.
    const double a = std::atan(((D - d) / H) * 0.5);
    return r * std::sin(a);
}

const fieldchecks::HandlerCheck& check() {
    using fieldchecks::aboveZero;
    using fieldchecks::rule;
    using fieldchecks::Values;
    static const fieldchecks::HandlerCheck all{
        {},
        {
            aboveZero(D, "D"),
            fieldchecks::nonNegative(d, "d"),
            aboveZero(H, "H"),
            aboveZero(h, "h"),
            aboveZero(r, "r"),
            rule([](const Values& v) { return v[D] <= v[d]; }, "d不能大于D", "请调整d"),
            rule([](const Values& v) { return v[H] < v[h]; }, "h不能大于H", "请调整h"),
            rule(
                [](const Values& v) {
                    const double s = reach(v[D], v[d], v[H], v[r]);
                    // It fails when the reach is greater than the room below h or the room above
                    // it, H − h.
                    return s > v[h] || s > v[H] - v[h];
                },
                "D,d,H,h,R中有无效数值", "请调整"),
        }};
    return all;
}

}  // namespace conetube
