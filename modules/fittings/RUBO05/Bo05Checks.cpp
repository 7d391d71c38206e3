#include "Bo05Checks.h"

namespace bo05 {

// β has no upper bound.
const std::vector<fittings::Step>& steps() {
    static const std::vector<fittings::Step> all{
        fittings::aboveZero(D, "D"),
        fittings::aboveZero(beta, "β"),
        fittings::step([](const fittings::Values& v) { return v[N] <= 2; }, "n不能小于3", "请调整n"),
    };
    return all;
}

}  // namespace bo05
