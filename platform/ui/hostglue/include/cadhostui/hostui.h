// The host's windows as the plug-ins see them: the parents of their dialogs. The rest of this library is
// the glue between the dialogs and the host's command line, installed whenever the host starts.
#pragma once

#include <functional>
#include <memory>

#include "cadui/presenter.h"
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

// What shows the dialogs as windows while the command line still drives them (cadhost --ui=window): the
// person acts in the windows, and the input lines do what they do without windows.
class WindowLayer {
public:
    virtual ~WindowLayer() = default;
    // Keeps the windows running until the next input line has come (true) or stop() holds (false). Once the
    // input has ended only stop() ends the wait: the person finishes what is open.
    virtual bool waitForLine(const std::function<bool()>& stop) = 0;

    // A message box window, open while the object lives; answered() once the person has chosen.
    class Box {
    public:
        virtual ~Box() = default;
        virtual bool answered() const = 0;
        virtual int answer() const = 0;
    };
    virtual std::unique_ptr<Box> openMessageBox(const cadui::MessageBoxRequest& request) = 0;
};

// Dialogs, message boxes and alerts show through `layer` from now on; null: through the input lines alone.
void setWindowLayer(WindowLayer* layer);

}  // namespace cadhostui
