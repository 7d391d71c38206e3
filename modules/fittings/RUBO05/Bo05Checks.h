// The checks of the multi-way pipe dialog CBO05Dlg.
#pragma once

#include "framework/FieldChecks.h"

namespace bo05 {

// The values as the checks see them; the number of branches is not tested.
enum Field { D, beta, N };

// The three tests of CBO05Dlg in their order: the first that fails speaks, whichever field changed.
const fieldchecks::HandlerCheck& check();

}  // namespace bo05
