// The check of the channel-partition dialog CFe02: its divisions must be even.
#pragma once

#include <vector>

#include "FittingChecks.h"

namespace fe02 {

enum Field { N };

// The one test of CFe02.
const std::vector<fittings::Step>& steps();

}  // namespace fe02
