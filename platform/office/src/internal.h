// Between the automation functions and the word processor behind them.
#pragma once

#include "cadoffice/automation.h"

namespace cadoffice::wordprocessor {

// The class the word processor is registered under.
inline constexpr CLSID kClassId = {
    0x7E2B9A51, 0x3C4D, 0x4F6E, {0x9A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 0x60, 0x71}};

// A new reference to the running application's object; null when none runs.
IDispatch* runningApplication();
// Starts the application (when none runs) and gives a new reference to its object.
IDispatch* startApplication();

}  // namespace cadoffice::wordprocessor
