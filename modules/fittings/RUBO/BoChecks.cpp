#include "BoChecks.h"

#include <cmath>

namespace conetube {

double reach(double D, double d, double H, double r) {
    const double a = std::atan(((D - d) / H) * 0.5);
    return r * std::sin(a);
}

const std::vector<fittings::Step>& steps() {
    using fittings::aboveZero;
    using fittings::step;
    using fittings::Values;
    static const std::vector<fittings::Step> all{
        aboveZero(D, "D"),
        step(fieldchecks::nonNegative(d, "d")),
        aboveZero(H, "H"),
        aboveZero(h, "h"),
        aboveZero(r, "r"),
        step([](const Values& v) { return v[D] <= v[d]; }, "d不能大于D", "请调整d"),
        step([](const Values& v) { return v[H] < v[h]; }, "h不能大于H", "请调整h"),
        step(
            [](const Values& v) {
                const double s = reach(v[D], v[d], v[H], v[r]);
                return s > v[h] || s > v[H] - v[h];
            },
            "D,d,H,h,R中有无效数值", "请调整"),
    };
    return all;
}

}  // namespace conetube
