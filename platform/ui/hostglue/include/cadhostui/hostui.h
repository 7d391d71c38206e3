// The host's windows as the plug-ins see them: the parents of their dialogs. The rest of this library is
// the glue between the dialogs and the host's command line, installed whenever the host starts.
#pragma once

#include "cadui/wnd.h"

namespace cadhost {
class Host;
}

// The host's main window: the parent of the modal dialogs.
HWND adsw_acadMainWnd();
// The host's main frame: the parent of the modeless dialogs.
CWnd* acedGetAcadFrame();

namespace cadhostui {

// The prompt of a modal dialog's input lines.
inline constexpr const char* kDialogPrompt = "Dialog: ";

// Makes the host's command line drive the dialogs: modal dialogs read their lines from it, '@' lines at the
// command prompt act on the newest visible modeless dialog, and message boxes print and take their answer.
void install(cadhost::Host& host);

}  // namespace cadhostui
