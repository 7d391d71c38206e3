// The computing module's host edge, filled with the host's own calls.
#pragma once

namespace vo6 {

// Alerts, the command line, host commands, the file search, the file dialog and text variables go to the
// host from now on.
void InstallHostCalls();

}  // namespace vo6
