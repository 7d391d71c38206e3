// cadhost with windows (--ui=window): the dialogs in real windows while the command line goes on reading the
// terminal or a script. The person types and clicks in the windows; the input lines, '@' lines included, do
// what they do without windows, and the windows show it.
#pragma once

#include <memory>
#include <string>

#include "cadhost/console.h"

namespace cadhostui {

// Opens the display for the host's windows; false, with the reason, when there is none.
bool openWindows(std::string& why);

// The host's input while windows are shown: the terminal's lines (script null), or a script's, taken one
// every half second so that a person can watch them act. While it waits the windows run, and at the
// command prompt what a dialog queues on the command line runs at once, as if typed there.
std::unique_ptr<cadhost::Input> windowInput(std::unique_ptr<cadhost::Input> script);

}  // namespace cadhostui
