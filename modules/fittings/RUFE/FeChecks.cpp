#include "FeChecks.h"

#include <cmath>

namespace fe02 {

// Negative even numbers and 0 are even. The warning has no advice line.
const fieldchecks::HandlerCheck& check() {
    static const fieldchecks::HandlerCheck all{
        {},
        {
            fieldchecks::leavingAdvice([](const fieldchecks::Values& v) { return std::fmod(v[N], 2.0) != 0; },
                                       "N 应为偶数"),
        }};
    return all;
}

}  // namespace fe02
