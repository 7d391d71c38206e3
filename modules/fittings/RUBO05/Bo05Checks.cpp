/*
 * Builds the multi-way pipe dialog's one list of three tests, made once on the first call and
 * returned by reference.
 */
#include "Bo05Checks.h"

namespace bo05 {

// β has no upper bound.
const fieldchecks::HandlerCheck& check() {
    static const fieldchecks::HandlerCheck all{
        {},
        {
            fieldchecks::aboveZero(D, "D"),
            fieldchecks::aboveZero(beta, "β"),
            fieldchecks::rule([](const fieldchecks::Values& v) { return v[N] <= 2; }, "n不能小于3",
                              "请调整n"),
        }};
    return all;
}

}  // namespace bo05
