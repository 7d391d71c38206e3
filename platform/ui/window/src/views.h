// The windows that mirror the model: one per shown dialog, one widget per control. A view reads its node and
// shows what changed since it last looked; what the person does to it reaches the model through
// cadui::Actions, the same calls the script driver makes, and never by writing the node behind the model's
// back (focus and the edit's selection, which send nothing, excepted).
#pragma once

#include <FL/Fl_Double_Window.H>

#include <functional>
#include <memory>
#include <vector>

#include "cadui/actions.h"
#include "cadui/window.h"

namespace cadui::screen {

class DialogView;

class ControlView {
public:
    explicit ControlView(HWND node) : m_node(node) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    HWND node() const { return m_node.get(); }
    virtual Fl_Widget& widget() = 0;
    // Model to widget: what changed since the last time.
    void refresh();
    // Whether Tab stops here, and whether the control takes the keyboard focus at all.
    bool tabStop() const;
    virtual bool focusable() const { return true; }
    // The push button that Enter clicks while it has the focus.
    virtual bool isPushButton() const { return false; }
    // A click from the keyboard (Space on a button, an arrow onto a radio button).
    virtual void click() {}

protected:
    virtual void refreshContent(bool first) = 0;
    // What the person did, as the script driver would do it; the windows then show the model's answer.
    void act(const std::function<void(Actions&)>& action);
    DialogView* dialog() const;
    // Draws the control again with the dialog's face around it, which the glyphs of its text may reach.
    void redrawAround();

    WindowRef m_node;

private:
    bool m_first = true;
    bool m_enabled = true;
    bool m_visible = true;
    int m_invalidations = 0;
};

class DialogView : public Fl_Double_Window {
public:
    explicit DialogView(HWND dialog);
    ~DialogView() override;

    HWND node() const { return m_node.get(); }
    // Model to window; shows and hides the window with its node.
    void refresh();
    // The focus between the model and the window: whoever moved it last.
    void syncFocus();
    int handle(int event) override;

    ControlView* viewOf(const Fl_Widget* widget) const;
    ControlView* viewOf(HWND control) const;
    // The push button that Enter clicks now: the focused one, else the dialog's default.
    int enterTarget() const;
    bool modeless() const;
    // Whether the keyboard is in this window (its widget or the window itself has FLTK's focus).
    bool hasKeyboard() const;

private:
    void place();
    void tab(bool backwards);
    void arrow(int key);
    void onClose();
    // The system menu as a pop-up at x, y; its choice is the menu's command.
    void systemMenu(int x, int y);
    // The dialog's icons as the window's, for the window manager's caption and task bar.
    void refreshIcons();
    bool overControl(int x, int y) const;

    WindowRef m_node;
    std::vector<ControlView*> m_controls;  // template order; the widgets belong to the window
    std::string m_caption;
    bool m_shown = false;
    bool m_placed = false;
    HWND m_focus = nullptr;  // the focus last shown or taken from the window
    int m_invalidations = 0;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
};

// The program's name, as the display was opened for it.
const std::string& application();
// Shows a window filled with its colour from the moment it is on the screen, before it first draws.
void showFilled(Fl_Window& window);
// Gives the keyboard (the display's input focus) to a window as soon as it can take it; forget() before
// the window goes.
void wantKeyboard(Fl_Window* window);
void forget(Fl_Window* window);

// The window of a dialog, when it has one.
DialogView* viewOfDialog(HWND dialog);

// What the person did to a dialog, carried out as the script driver's action; then the windows show the
// model's answer. A faulty handler is reported and the windows go on.
void perform(HWND dialog, const std::function<void(Actions&)>& action);

// Makes the widget of a control, inside the current FLTK group; null for controls that show nothing.
ControlView* makeControlView(HWND control, const DialogUnits& units);

}  // namespace cadui::screen
