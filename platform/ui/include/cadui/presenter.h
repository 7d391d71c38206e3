// What shows dialogs and message boxes to someone: the script driver, a window presenter, or a test.
#pragma once

#include <string>
#include <vector>

#include "cadui/types.h"

class CDialog;

namespace cadui {

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    UINT type = MB_OK;     // buttons, icon and default button
    HWND owner = nullptr;  // the window it opens over
};

class Presenter {
public:
    virtual ~Presenter() = default;
    // Runs a modal dialog: returns when the dialog has ended, or when nothing more will come for it (the
    // dialog is then cancelled).
    virtual void runModal(CDialog& dialog) = 0;
    // Shows a message box; returns the button chosen.
    virtual int messageBox(const MessageBoxRequest& request) = 0;
};

// The presenter in use; returns the one it replaces. Without one, a modal dialog is cancelled at once and a
// message box takes its default button.
Presenter* setPresenter(Presenter* presenter);
Presenter& presenter();

// The buttons of a message box in order, its default one, and their names (OK, CANCEL, YES, NO).
std::vector<int> messageBoxButtons(UINT type);
int messageBoxDefault(UINT type);
const char* buttonName(int id);
int buttonFromName(std::string_view name);  // 0 when unknown

// Shows a message box over the active window: the window is deactivated while the box is open.
int showMessageBox(MessageBoxRequest request);

}  // namespace cadui
