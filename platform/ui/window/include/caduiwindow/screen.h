// The dialogs on the screen: the window presenter of the dialog framework. Every dialog of the model that is
// shown gets a real window with its controls at their template places; what a person does there reaches the
// model as the notifications the script driver sends for the same action (one change per keystroke or
// paste), and every change of the model shows in the windows at once. The model stays the only state: the
// windows can be dropped and made again from it at any time. Knows nothing of the host.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cadui/presenter.h"

namespace cadui::screen {

// Opens the display named by $DISPLAY; false, with the reason, when there is none. `application` names the
// program: the caption of message boxes that have none, and the class of its windows.
bool open(const std::string& application, std::string& why);
bool isOpen();

// Runs the windows until stop() holds: the person's input is handled and the model mirrored.
void runUntil(const std::function<bool()>& stop);
// Waits for the next event (a negative time: however long it takes), or at most `seconds`, and handles it.
void waitOnce(double seconds);
// Handles every event the display has sent so far (a round trip makes sure of it), then mirrors the model:
// what the person did before this call has reached the model when it returns, and the screen shows the
// model as it is then, every shown window drawn.
void settle();
// Mirrors the model in the windows now, and draws what changed.
void refresh();

// Calls `readable` whenever the file descriptor has input (or its end), while the windows run.
void watch(int fd, std::function<void()> readable);
void unwatch(int fd);

// A message box over the window of its owner (or the active dialog), in front of every other window of the
// program until it is answered.
class MessageBox {
public:
    explicit MessageBox(const MessageBoxRequest& request);
    ~MessageBox();
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    bool answered() const;
    int answer() const;  // the button the person chose, once answered

    class Window;

private:
    std::unique_ptr<Window> m_window;
};

// Shows modal dialogs and message boxes as windows and waits for the person.
class WindowPresenter : public Presenter {
public:
    void runModal(CDialog& dialog) override;
    int messageBox(const MessageBoxRequest& request) override;
};

}  // namespace cadui::screen
