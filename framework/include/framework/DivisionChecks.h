// The checks of the dialogs that take a part's dimensions together with the number of equal divisions of
// its circle, chosen from a list whose first entry is blank (the cone and transition dialogs).
//
// Every dimension must be greater than 0, except those left untested; conditions between dimensions join
// the whole set; a division must be chosen. Each edit's handler names its own field when that is not
// positive, then the conditions it tells in its own words, and falls back on the generic pair; the list's
// handler names only the missing division count.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "framework/FieldChecks.h"

namespace fieldchecks {

inline const Pair kNoDivisionPair{"没有选择等分数n", "请选择n列表框的值"};

// A condition between dimensions: it fails the whole set, and the handlers of the dimensions listed tell
// it, each with its own pair.
struct Cross {
    Test fails;
    std::vector<std::pair<std::size_t, Pair>> toldBy;  // a dimension, in edit order, and its pair
};

struct DivisionDialog {
    std::vector<std::string> labels;         // the dimensions in edit order
    std::vector<std::size_t> untested = {};  // dimensions that may take any value
    std::vector<Cross> crosses = {};         // in the order a handler tries them, after its own field
};

// One check per edit, in edit order, then the list's. The values they see are the dimensions in edit order
// followed by the list's index.
std::vector<HandlerCheck> divisionDialogChecks(const DivisionDialog& dialog);

}  // namespace fieldchecks
