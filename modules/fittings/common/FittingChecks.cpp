/*
 * Turns tests and their messages into Steps and finds the first Step that fails for a handler.
 */
#include "FittingChecks.h"

#include <utility>

namespace fittings {

Step step(Test fails, std::string problem, std::string advice) {
    // The pair is moved into the lambda once, so every failure of this step returns the same
    // problem and advice whatever the values.
    return Step{std::move(fails),
                [pair = Pair{std::move(problem), std::move(advice)}](const Values&) { return pair; }};
}

Step step(const fieldchecks::Rule& rule) {
    return step(rule.fails, rule.pair.problem, rule.pair.advice);
}

Step quoting(Test fails, std::function<Pair(const Values&)> pair) {
    return Step{std::move(fails), std::move(pair), true};
}

Step leavingAdvice(Test fails, std::string problem) {
    Step s = step(std::move(fails), std::move(problem), "");
    s.writesAdvice = false;
    return s;
}

Step aboveZero(std::size_t field, const std::string& label) {
    // A value of exactly 0 fails as well as a negative one, so D = 0 fails.
    return step([field](const Values& v) { return v[field] <= 0; }, label + "不能小于0", "请调整" + label);
}

std::optional<Failure> firstFailure(const std::vector<Step>& steps, const Values& values) {
    for (const Step& s : steps) {
        if (s.fails(values)) return Failure{s.pair(values), s.quotes, s.writesAdvice};
    }
    return std::nullopt;
}

}  // namespace fittings
