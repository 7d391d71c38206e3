/*
 * Builds the change-handler checks of a dialog whose fields are followed by one division field at
 * index labels.size(), one check per field and a last one for the division. All of them share one
 * set that fails on any tested field that is not positive, any cross test, or no division chosen.
 */
#include "framework/DivisionChecks.h"

#include <algorithm>

namespace fieldchecks {

std::vector<HandlerCheck> divisionDialogChecks(const DivisionDialog& dialog) {
    const std::size_t division = dialog.labels.size();
    const auto tested = [&](std::size_t field) {
        return std::find(dialog.untested.begin(), dialog.untested.end(), field) == dialog.untested.end();
    };
    const Rule chosen = rule([division](const Values& v) { return v[division] <= 0; },
                             kNoDivisionPair.problem, kNoDivisionPair.advice);

    std::vector<Rule> whole;
    for (std::size_t field = 0; field < division; ++field) {
        if (tested(field)) whole.push_back(positive(field, dialog.labels[field]));
    }
    // In the set a cross fails with an empty pair; only the fields listed in its toldBy name it,
    // each with its own pair.
    for (const Cross& cross : dialog.crosses) whole.push_back(Rule{cross.fails, {}});
    whole.push_back(chosen);
    const Test set = anyFails(std::move(whole));

    std::vector<HandlerCheck> handlers;
    for (std::size_t field = 0; field < division; ++field) {
        HandlerCheck handler{set, {}};
        if (tested(field)) handler.rules.push_back(positive(field, dialog.labels[field]));
        for (const Cross& cross : dialog.crosses) {
            for (const auto& [teller, pair] : cross.toldBy) {
                if (teller == field) handler.rules.push_back(Rule{cross.fails, pair});
            }
        }
        handlers.push_back(std::move(handler));
    }
    // The division's handler, at index labels.size(), names only a missing choice.
    handlers.push_back(HandlerCheck{set, {chosen}});
    return handlers;
}

}  // namespace fieldchecks
