// The checks of the parameter dialogs: which warning a change shows, and whether OK is enabled.
//
// Every dialog checks its values whenever the text of an input edit changes. What differs from dialog to
// dialog is data: the tests, the order each change handler runs them in, and the message pair of each.
// Two patterns cover the suite:
// - own field first: the whole set is tested; when it fails, the handler shows the pair of its own field's
//   first failing test, or a fallback pair (usually the generic one) when its own field is fine;
// - ordered tests: the handler runs its list of tests and shows the pair of the first that fails; when
//   none fails the set passes. A dialog whose handlers all share one list is the first-failure pattern.
// A test's message may quote a quantity worked out from the values (formatted in the C locale, whatever the
// user's locale), and a test may leave line 3 as it stands.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fieldchecks {

inline constexpr const char kWarnTitle[] = "警告！";
inline constexpr const char kGenericProblem[] = "有不正确的输入，";
inline constexpr const char kGenericAdvice[] = "请检查调整！";

// Lines 2 and 3 of the warning area.
struct Pair {
    std::string problem;
    std::string advice;
    bool operator==(const Pair&) const = default;
};

inline const Pair kGenericPair{kGenericProblem, kGenericAdvice};

// The dialog's values in the order of its input edits.
using Values = std::vector<double>;
// True when the test fails.
using Test = std::function<bool(const Values&)>;

struct Rule {
    Test fails;
    Pair pair;
    // Where the message quotes a quantity of the values: the pair, worked out when the test fails.
    std::function<Pair(const Values&)> quoting = {};
    bool writesAdvice = true;  // false: line 3 is left as it stands
};

// What one change handler checks.
struct HandlerCheck {
    Test setFails;            // the whole-set test; empty: the set fails when one of the rules fails
    std::vector<Rule> rules;  // in the handler's order; the first failing rule gives the pair
    Pair fallback = kGenericPair;
};

struct Outcome {
    bool pass = true;
    Pair pair;                 // the warning's lines 2 and 3 when the check failed
    bool quotes = false;       // line 2 quotes a quantity of the values
    bool writesAdvice = true;  // false: line 3 is left as it stands
};

Outcome evaluate(const HandlerCheck& check, const Values& values);

// The usual tests of one field, named by its label: "A不能小于等于0" / "请调整A" and "A不能小于0" /
// "请调整A".
Rule positive(std::size_t field, const std::string& label);
Rule nonNegative(std::size_t field, const std::string& label);
// The same test of a positive field with an advice of its own ("D2不能小于等于0" / "请调整D").
Rule positive(std::size_t field, const std::string& label, std::string advice);
Rule rule(Test fails, std::string problem, std::string advice);
// A field that must be above 0, told as "A不能小于0" / "请调整A" (the wording of dialogs that count 0 as
// below the bound).
Rule aboveZero(std::size_t field, const std::string& label);
// A test whose message quotes a quantity of the values.
Rule quoting(Test fails, std::function<Pair(const Values&)> pair);
// A test that writes its message and leaves line 3 as it stands.
Rule leavingAdvice(Test fails, std::string problem);

// Fails when the count in the field divided by the divisor leaves a remainder (negative counts alike).
Test notMultipleOf(std::size_t field, int divisor);
// Fails when the field is greater than or equal to another field ("d不能大于等于D").
Test atLeast(std::size_t field, std::size_t other);
// Fails when the field is greater than the limit ("N应该小于等于1000").
Test above(std::size_t field, double limit);

// The whole-set test that fails when any of the rules fails.
Test anyFails(std::vector<Rule> rules);

}  // namespace fieldchecks
