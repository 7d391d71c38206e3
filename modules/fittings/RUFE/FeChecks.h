// The check of the channel-partition dialog CFe02: its divisions must be even.
#pragma once

#include "framework/FieldChecks.h"

namespace fe02 {

enum Field { N };

// The one test of CFe02.
const fieldchecks::HandlerCheck& check();

}  // namespace fe02
