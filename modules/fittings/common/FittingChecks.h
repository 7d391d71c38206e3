// The checks of the pipe-fitting, tank-leg and head dialogs, as data: a change handler runs its tests in a
// fixed order and the first that fails says what is wrong. A test's message may quote a quantity computed
// from the values (formatted in the C locale, whatever the user's locale).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/FieldChecks.h"

namespace fittings {

using fieldchecks::Pair;
using fieldchecks::Test;
using fieldchecks::Values;

struct Step {
    Test fails;
    std::function<Pair(const Values&)> pair;  // lines 2 and 3 of the warning when the test fails
    bool quotes = false;                      // the message quotes a quantity computed from the values
    bool writesAdvice = true;                 // false: line 3 is left as it stands
};

// A test with a fixed pair.
Step step(Test fails, std::string problem, std::string advice);
Step step(const fieldchecks::Rule& rule);
// A test whose message quotes a quantity of the values.
Step quoting(Test fails, std::function<Pair(const Values&)> pair);
// A test that writes its message and leaves line 3 as it stands.
Step leavingAdvice(Test fails, std::string problem);
// A value that must be above 0; its message reads "X不能小于0", as these dialogs have always said it.
Step aboveZero(std::size_t field, const std::string& label);

struct Failure {
    Pair pair;
    bool quotes = false;
    bool writesAdvice = true;
};

// The first step that fails, in the steps' order; nothing when every step passes.
std::optional<Failure> firstFailure(const std::vector<Step>& steps, const Values& values);

}  // namespace fittings
