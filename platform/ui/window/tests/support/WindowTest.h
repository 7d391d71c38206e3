// The fixture of the window tests: the test program's dialogs, shown by the window presenter on the tests'
// own display, and a person's keyboard and mouse acting on them.
#pragma once

#include <gtest/gtest.h>

#include <FL/Fl_Widget.H>

#include <functional>

#include "Desktop.h"
#include "TestDialogs.h"
#include "caduiwindow/screen.h"
#include "views.h"

namespace cadui::testing {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `steps` from the windows' loop once `ready` holds (looking again every few milliseconds): inside
    // whatever modal run or message box is waiting then.
    static void when(std::function<bool()> ready, std::function<void()> steps);
    // Runs `steps` inside the modal run that the test starts next, once the dialog's window is on the
    // screen and has the keyboard. The steps must end the dialog.
    static void duringModal(std::function<void(HWND dialog)> steps);
    // Runs `steps` once a message box is open and has the keyboard (the steps must answer it).
    static void duringMessageBox(std::function<void()> steps);
    // The dialog's window, once it is on the screen (fails the test otherwise).
    static screen::DialogView& windowOf(HWND dialog);
    static unsigned long xid(HWND dialog);
    static Fl_Widget& widgetOf(HWND dialog, int id);
    // The mouse clicks the middle of a control.
    static void clickControl(HWND dialog, int id);
    // Waits (on the display's events) until the condition holds; false after a generous while.
    static bool waitFor(const std::function<bool()>& condition);

    screen::WindowPresenter presenter;

private:
    Presenter* m_previous = nullptr;
};

}  // namespace cadui::testing
