// The display, the loop, and the mirror of the model: windows come and go with their dialogs, and the
// activation of the model follows the keyboard between the windows, and back.
#include "caduiwindow/screen.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>

#include "cadui/acui.h"
#include "cadui/dialog.h"
#include "paint.h"
#include "views.h"

// The background pixel of the next window FLTK makes (its headers declare it for FLTK's own sources).
extern FL_EXPORT int fl_background_pixel;

namespace cadui::screen {

namespace {

struct State {
    bool open = false;
    std::string application;
    std::vector<DialogView*> views;
    bool refreshing = false;
    std::vector<Fl_Window*> wanting;         // to get the keyboard as soon as they can take it
    Fl_Window* handover = nullptr;           // given the keyboard, not yet seen to have it
    const Fl_Window* keyboardTop = nullptr;  // the window with the keyboard when last looked
    WindowRef active;                        // the model's active window when last looked
    WindowRef pointerIn;                     // the dialog whose window the pointer is in
    std::map<int, std::function<void()>> watches;
};

// Never destroyed: windows may go while the program exits.
State& state() {
    static auto* instance = new State;
    return *instance;
}

bool viewable(Fl_Window* window) {
    if (!window->shown()) return false;
    XWindowAttributes attributes;
    return XGetWindowAttributes(fl_display, fl_xid(window), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// The display's input focus for the windows that want it, once they are on the screen.
void giveKeyboards() {
    State& s = state();
    for (auto it = s.wanting.begin(); it != s.wanting.end();) {
        Fl_Window* window = *it;
        if (!window->visible()) {
            it = s.wanting.erase(it);
        } else if (viewable(window)) {
            XRaiseWindow(fl_display, fl_xid(window));
            XSetInputFocus(fl_display, fl_xid(window), RevertToParent, CurrentTime);
            s.handover = window;
            it = s.wanting.erase(it);
        } else {
            ++it;
        }
    }
}

bool buttonDown() {
    Window root = 0;
    Window child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    XQueryPointer(fl_display, DefaultRootWindow(fl_display), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return (mask & (Button1Mask | Button2Mask | Button3Mask)) != 0;
}

// Whether the display has the keyboard in the window. A dropped list and a pop-up menu grab the keyboard
// for the window they belong to; when they close, FLTK lets go of its focus and takes it again only once
// the display reports the keyboard back in the window, where it stayed all along.
bool keyboardStaysIn(const Fl_Window* window) {
    const Window shown = window != nullptr ? fl_xid(window) : None;
    Window focus = None;
    int revert = 0;
    return shown != None && XGetInputFocus(fl_display, &focus, &revert) != 0 && focus == shown;
}

// The person leaving a dialog: the owner (the host's window) takes the activation back.
void leave(HWND dialog) {
    HWND owner = dialog->parent;
    activate(isWindow(owner) && owner->visible ? owner : nullptr);
}

// Activation both ways. A window the model activates gets the keyboard; when the person moves the keyboard
// to a dialog's window the model activates that dialog, and when it leaves the program's windows the
// dialog that was active is deactivated, as the system does when the user switches windows.
void trackActivation() {
    State& s = state();
    HWND active = activeWindow();
    if (active != s.active.get()) {
        s.active = WindowRef(active);
        if (DialogView* view = viewOfDialog(active)) wantKeyboard(view);
    }
    giveKeyboards();

    const Fl_Window* top = Fl::focus() != nullptr ? Fl::focus()->top_window() : nullptr;
    if (top == s.keyboardTop) return;
    if (top == nullptr && s.handover != nullptr) return;           // the keyboard is on its way to a window
    if (top == nullptr && keyboardStaysIn(s.keyboardTop)) return;  // a grab ended, the keyboard stayed
    s.keyboardTop = top;
    if (top != nullptr) s.handover = nullptr;
    const auto* view = dynamic_cast<const DialogView*>(top);
    HWND dialog = view != nullptr ? view->node() : nullptr;
    if (dialog != nullptr && dialog->visible) {
        if (activeWindow() != dialog) activate(dialog, buttonDown() ? WA_CLICKACTIVE : WA_ACTIVE);
    } else if (top == nullptr) {
        if (HWND current = activeWindow(); current != nullptr && viewOfDialog(current) != nullptr)
            leave(current);
    }
    runIdle();
    s.active = WindowRef(activeWindow());
}

// A modeless dialog the pointer leaves is asked, as the host asks it, whether it keeps the keyboard; one
// that does not lets the host's window take the activation.
void keepFocus(const DialogView& view) {
    HWND dialog = view.node();
    if (dialog == nullptr || !view.modeless() || activeWindow() != dialog) return;
    if (sendMessage(dialog, WM_ACAD_KEEPFOCUS) != 0) return;
    if (isWindow(dialog) && activeWindow() == dialog) leave(dialog);
    runIdle();
    refresh();
}

// Every event passes here first: a click into an inactive dialog activates it before the click lands, as
// the system does; the pointer leaving a dialog's window asks it whether it keeps the keyboard (the display
// says which window the pointer left only by the window it entered before); the keyboard coming to a window
// or leaving it is mirrored before the keys and clicks that follow it are handled, which may have come
// with it in one batch of events.
int dispatch(int event, Fl_Window* window) {
    State& s = state();
    auto* view = dynamic_cast<DialogView*>(window);
    if (event == FL_ENTER || event == FL_MOVE)
        s.pointerIn = WindowRef(view != nullptr ? view->node() : nullptr);
    if (view != nullptr && view->node() != nullptr && Fl::grab() == nullptr && event == FL_PUSH) {
        HWND dialog = view->node();
        if (activeWindow() != dialog && dialog->visible &&
            (Fl::modal() == nullptr || Fl::modal() == window)) {
            activate(dialog, WA_CLICKACTIVE);
            runIdle();
            refresh();
        }
    }
    if (event == FL_LEAVE && window == nullptr && Fl::grab() == nullptr && Fl::pushed() == nullptr) {
        const WindowRef left = s.pointerIn;
        s.pointerIn = WindowRef();
        if (DialogView* leftView = viewOfDialog(left.get())) keepFocus(*leftView);
    }
    const int handled = Fl::handle_(event, window);
    if (event == FL_FOCUS || event == FL_UNFOCUS) refresh();
    return handled;
}

void watched(FL_SOCKET fd, void*) {
    State& s = state();
    const auto found = s.watches.find(static_cast<int>(fd));
    if (found == s.watches.end()) return;
    const std::function<void()> readable = found->second;  // it may unwatch itself
    readable();
}

}  // namespace

bool open(const std::string& application, std::string& why) {
    State& s = state();
    if (s.open) return true;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        why = "there is no display (DISPLAY is not set)";
        return false;
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        why = std::string("cannot open the display \"") + name + "\"";
        return false;
    }
    fl_open_display(display);
    s.application = application;
    Fl_Window::default_xclass(s.application.c_str());
    Fl::background(0xD4, 0xD0, 0xC8);
    Fl::set_color(FL_SELECTION_COLOR, paint::kSelection);
    Fl::visible_focus(1);
    paint::registerLook();
    Fl::add_check(
        [](void*) {
            runIdle();
            refresh();
        },
        nullptr);
    Fl::event_dispatch(dispatch);
    s.open = true;
    return true;
}

bool isOpen() {
    return state().open;
}

const std::string& application() {
    return state().application;
}

void runUntil(const std::function<bool()>& stop) {
    while (!stop()) waitOnce(-1);
}

// Never long: the callers look at their own conditions again after every wait.
void waitOnce(double seconds) {
    Fl::wait(seconds < 0 ? 0.2 : std::min(seconds, 0.2));
}

// Each pass mirrors the model and draws, and a round trip brings whatever the display has sent meanwhile
// (the person's input, the exposure a window just shown waits for before it draws); the passes end when it
// has sent nothing more.
void settle() {
    if (!isOpen()) return;
    for (int round = 0; round < 100; ++round) {
        runIdle();
        refresh();
        XSync(fl_display, False);
        if (XPending(fl_display) == 0) break;
        Fl::check();
    }
}

void refresh() {
    State& s = state();
    if (!s.open || s.refreshing) return;
    s.refreshing = true;
    for (HWND window : topLevelWindows()) {
        if (window->kind != WindowKind::Dialog || !window->visible || window->destroying) continue;
        if (viewOfDialog(window) == nullptr) {
            Fl_Group::current(nullptr);
            s.views.push_back(new DialogView(window));
        }
    }
    for (auto it = s.views.begin(); it != s.views.end();) {
        DialogView* view = *it;
        if (view->node() == nullptr) {
            view->hide();
            forget(view);
            Fl::delete_widget(view);  // perhaps from inside one of its own callbacks
            it = s.views.erase(it);
        } else {
            view->refresh();
            ++it;
        }
    }
    trackActivation();
    Fl::flush();
    s.refreshing = false;
}

DialogView* viewOfDialog(HWND dialog) {
    if (dialog == nullptr) return nullptr;
    for (DialogView* view : state().views) {
        if (view->node() == dialog) return view;
    }
    return nullptr;
}

// Without a background of their own the windows would show what lay under them until they first draw.
void showFilled(Fl_Window& window) {
    if (!window.shown()) fl_background_pixel = static_cast<int>(fl_xpixel(window.color()));
    window.show();
}

void wantKeyboard(Fl_Window* window) {
    std::vector<Fl_Window*>& wanting = state().wanting;
    if (std::find(wanting.begin(), wanting.end(), window) == wanting.end()) wanting.push_back(window);
}

void forget(Fl_Window* window) {
    State& s = state();
    s.wanting.erase(std::remove(s.wanting.begin(), s.wanting.end(), window), s.wanting.end());
    if (s.handover == window) s.handover = nullptr;
    if (s.keyboardTop == window) s.keyboardTop = nullptr;
}

void perform(HWND dialog, const std::function<void(Actions&)>& action) {
    if (!isWindow(dialog)) return;
    const std::string caption = dialog->text;
    // A click or a key moves the focus before its notification, as the system's controls do.
    if (DialogView* view = viewOfDialog(dialog)) view->syncFocus();
    try {
        Actions actions(dialog);
        action(actions);
    } catch (const ActionError&) {
        // The window showed a state the model has since left; the refresh below catches up.
    } catch (const std::exception& error) {
        std::cerr << state().application << ": the dialog \"" << caption << "\" failed: " << error.what()
                  << "\n";
    }
    refresh();
}

void watch(int fd, std::function<void()> readable) {
    state().watches[fd] = std::move(readable);
    Fl::add_fd(fd, FL_READ, watched, nullptr);
}

void unwatch(int fd) {
    Fl::remove_fd(fd);
    state().watches.erase(fd);
}

void WindowPresenter::runModal(CDialog& dialog) {
    const WindowRef window(dialog.m_hWnd);
    runUntil([&window] { return !window.alive() || window.get()->dialog->ended; });
}

int WindowPresenter::messageBox(const MessageBoxRequest& request) {
    MessageBox box(request);
    runUntil([&box] { return box.answered(); });
    return box.answer();
}

}  // namespace cadui::screen
