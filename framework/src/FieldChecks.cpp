/*
 * Evaluates a handler's check against the dialog's values, and builds the rules and tests checks
 * are made of. A rule pairs a failing test with a problem line and an advice line. A check holds
 * an optional set test over the whole dialog and the handler's own rules, in the order they are
 * tried.
 */
#include "framework/FieldChecks.h"

#include <cmath>
#include <utility>

namespace fieldchecks {

// With a set, a passing set passes at once whatever the rules say, and a failing set shows the
// first failing own rule, or the fallback when none of them fails. Without a set, the first
// failing rule decides and no failure means a pass.
Outcome evaluate(const HandlerCheck& check, const Values& values) {
    const bool setFails = check.setFails ? check.setFails(values) : false;
    for (const Rule& r : check.rules) {
        if (check.setFails && !setFails) break;
        if (r.fails(values)) {
            return Outcome{false, r.quoting ? r.quoting(values) : r.pair, static_cast<bool>(r.quoting),
                           r.writesAdvice};
        }
    }
    if (!setFails) return Outcome{true, {}};
    return Outcome{false, check.fallback};
}

Rule positive(std::size_t field, const std::string& label) {
    return positive(field, label, "请调整" + label);
}

Rule positive(std::size_t field, const std::string& label, std::string advice) {
    return Rule{[field](const Values& v) { return v[field] <= 0; },
                {label + "不能小于等于0", std::move(advice)}};
}

Rule nonNegative(std::size_t field, const std::string& label) {
    return Rule{[field](const Values& v) { return v[field] < 0; }, {label + "不能小于0", "请调整" + label}};
}

Rule rule(Test fails, std::string problem, std::string advice) {
    return Rule{std::move(fails), {std::move(problem), std::move(advice)}};
}

Rule aboveZero(std::size_t field, const std::string& label) {
    return Rule{[field](const Values& v) { return v[field] <= 0; }, {label + "不能小于0", "请调整" + label}};
}

Rule quoting(Test fails, std::function<Pair(const Values&)> pair) {
    return Rule{std::move(fails), {}, std::move(pair)};
}

Rule leavingAdvice(Test fails, std::string problem) {
    return Rule{std::move(fails), {std::move(problem), ""}, {}, false};
}

// fmod keeps the dividend's sign, so -4 against 2 gives -0 and passes, while -3 gives -1 and
// fails; a fraction against an integer divisor always fails.
Test notMultipleOf(std::size_t field, int divisor) {
    return [field, divisor](const Values& v) { return std::fmod(v[field], divisor) != 0; };
}

Test atLeast(std::size_t field, std::size_t other) {
    return [field, other](const Values& v) { return v[field] >= v[other]; };
}

Test above(std::size_t field, double limit) {
    return [field, limit](const Values& v) { return v[field] > limit; };
}

// An empty list never fails.
Test anyFails(std::vector<Rule> rules) {
    return [rules = std::move(rules)](const Values& v) {
        for (const Rule& r : rules) {
            if (r.fails(v)) return true;
        }
        return false;
    };
}

}  // namespace fieldchecks
