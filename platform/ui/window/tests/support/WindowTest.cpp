/*
 * Sets up and tears down the window test fixture, and lets tests act from inside modal runs and
 * message boxes. SetUp points resource loading at the test program and installs the fixture's
 * presenter. TearDown fails the test for any top-level window left open, destroys those windows,
 * and restores both settings. when() hands a heap-allocated Pending to an FLTK timeout that
 * re-arms every 20 ms until its condition holds or the patience runs out, then runs the steps
 * inside whatever loop is spinning. duringModal and duringMessageBox are conditions built on
 * when(), and windowOf, widgetOf and clickControl wait for the dialog's view before using it.
 */
#include "WindowTest.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <chrono>

#include "cad/resource.h"

namespace cadui::testing {

namespace {

HINSTANCE testProgram() {
    // The handle of whichever module contains this function, which is the test program itself.
    return cadModuleOfAddress(reinterpret_cast<const void*>(&testProgram));
}

HWND runningModalDialog() {
    const std::vector<HWND> windows = topLevelWindows();
    // Walked from the back, so the last matching dialog in the list is the one returned; ended
    // dialogs are passed over.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        HWND window = *it;
        if (window->kind == WindowKind::Dialog && window->visible && window->dialog->modal &&
            !window->dialog->ended)
            return window;
    }
    return nullptr;
}

}  // namespace

void WindowTest::SetUp() {
    AfxSetResourceHandle(testProgram());
    m_previous = setPresenter(&presenter);
}

void WindowTest::TearDown() {
    std::vector<std::string> left;
    for (HWND window : topLevelWindows()) left.push_back(window->text);
    EXPECT_TRUE(left.empty()) << "windows left open: " << ::testing::PrintToString(left);
    // Destroyed after the check, so windows leaked by this test do not also show up in the next
    // test's check.
    for (HWND window : topLevelWindows()) destroyWindow(window);
    screen::settle();
    setPresenter(m_previous);
    AfxSetResourceHandle(nullptr);
}

bool WindowTest::waitFor(const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the deadline, so it may still succeed on the last poll; each
    // poll processes display events for up to 50 ms.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        screen::waitOnce(0.05);
    }
    return true;
}

namespace {

struct Pending {
    std::function<bool()> ready;
    std::function<void()> steps;
    std::chrono::steady_clock::time_point until;
};

void runWhenReady(void* data) {
    auto* next = static_cast<Pending*>(data);
    if (!next->ready()) {
        if (std::chrono::steady_clock::now() < next->until) {
            // Re-arms from within the timeout callback, reusing the same Pending.
            Fl::repeat_timeout(0.02, runWhenReady, data);
            return;
        }
        ADD_FAILURE() << "what the test waited for did not come";
        // The modal run that waited for the steps ends, so that the test goes on to its end.
        if (HWND dialog = runningModalDialog())
            sendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        delete next;
        return;
    }
    // The unique_ptr frees the Pending even if the steps throw; the timeout path above deletes it
    // by hand.
    const std::unique_ptr<Pending> run(next);
    run->steps();
}

}  // namespace

void WindowTest::when(std::function<bool()> ready, std::function<void()> steps) {
    Fl::add_timeout(
        0.0, runWhenReady,
        new Pending{std::move(ready), std::move(steps), std::chrono::steady_clock::now() + kPatience});
}

void WindowTest::duringModal(std::function<void(HWND dialog)> steps) {
    when(
        [] {
            HWND dialog = runningModalDialog();
            screen::DialogView* view = screen::viewOfDialog(dialog);
            // Keyboard focus is awaited too, so that keys the steps send reach the dialog.
            return view != nullptr && view->shown() && view->hasKeyboard();
        },
        [steps = std::move(steps)] {
            screen::settle();
            // The dialog is looked up again after settling rather than carried over from the
            // condition.
            steps(runningModalDialog());
        });
}

void WindowTest::duringMessageBox(std::function<void()> steps) {
    when(
        [] {
            return Fl::modal() != nullptr && Fl::focus() != nullptr &&
                   Fl::focus()->top_window() == Fl::modal();
        },
        [steps = std::move(steps)] {
            screen::settle();
            steps();
        });
}

screen::DialogView& WindowTest::windowOf(HWND dialog) {
    screen::DialogView* view = nullptr;
    const bool ready = waitFor([&] {
        view = screen::viewOfDialog(dialog);
        return view != nullptr && view->shown() && view->visible() && viewable(windowId(view));
    });
    EXPECT_TRUE(ready) << "the dialog's window did not come";
    // EXPECT lets the test go on, but with no view there is nothing to return, so this throws.
    if (view == nullptr) throw std::runtime_error("no window");
    screen::settle();
    return *view;
}

unsigned long WindowTest::xid(HWND dialog) {
    return fl_xid(&windowOf(dialog));
}

Fl_Widget& WindowTest::widgetOf(HWND dialog, int id) {
    screen::ControlView* view = windowOf(dialog).viewOf(findControl(dialog, id));
    if (view == nullptr) throw std::runtime_error("no control " + std::to_string(id));
    return view->widget();
}

void WindowTest::clickControl(HWND dialog, int id) {
    const Fl_Widget& widget = widgetOf(dialog, id);
    // Coordinates are relative to the dialog's X window: the centre of the widget's box.
    xdo({"mousemove", "--window", std::to_string(xid(dialog)), std::to_string(widget.x() + widget.w() / 2),
         std::to_string(widget.y() + widget.h() / 2), "click", "1"});
}

}  // namespace cadui::testing
