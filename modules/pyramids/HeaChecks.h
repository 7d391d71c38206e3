// The checks of the pyramid and duct dialogs, as data: per dialog its fields in edit order (edit 202
// upwards) and, per input edit, what its change handler tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/FieldChecks.h"

struct HeaChecks {
    std::vector<std::string> labels;  // the fields in edit order: edit 202 is labels[0]
    // One per input edit, in the same order; empty where the handler does nothing at all.
    std::vector<std::optional<fieldchecks::HandlerCheck>> handlers;
};

// The checks of dialog CHeaNN, by its command's number (1 to 25 without 4).
const HeaChecks& heaChecks(int number);
