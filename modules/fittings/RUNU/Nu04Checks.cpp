#include "Nu04Checks.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace nu04 {

double halfChord(double R, double t) {
    return std::sqrt(t * (2 * R - t));
}

namespace {

using fieldchecks::rule;
using fieldchecks::Values;

// E has no sign test: its handler shows the generic pair whatever sign is at fault.
fieldchecks::HandlerCheck checkOf(Field handler) {
    static const char* const kLabels[] = {"R", "D", "E", "S"};
    std::vector<fieldchecks::Rule> steps;
    if (handler != E) steps.push_back(fieldchecks::positive(handler, kLabels[handler]));
    steps.push_back(rule([](const Values& v) { return v[R] <= 0 || v[D] <= 0 || v[S] <= 0; },
                         fieldchecks::kGenericProblem, fieldchecks::kGenericAdvice));
    // Within these two the depth t = D/2 − E lies between 0 and R, so the chord below has a root.
    steps.push_back(rule([](const Values& v) { return std::fabs(v[E]) > v[D] / 2; }, "|E|不能大于D/2",
                         fieldchecks::kGenericAdvice));
    steps.push_back(rule([](const Values& v) { return v[D] / 2 - v[E] > v[R]; }, "D/2-E不能大于R",
                         fieldchecks::kGenericAdvice));
    steps.push_back(rule([](const Values& v) { return v[S] >= halfChord(v[R], v[D] / 2 - v[E]); }, "S值过大",
                         fieldchecks::kGenericAdvice));
    return {{}, std::move(steps)};
}

}  // namespace

const fieldchecks::HandlerCheck& check(Field handler) {
    static const fieldchecks::HandlerCheck perHandler[] = {checkOf(R), checkOf(D), checkOf(E), checkOf(S)};
    return perHandler[handler];
}

}  // namespace nu04
