// What a person does to a dialog, as the framework's notifications: the script driver's '@' lines and the
// calls tests make. Every action checks that a person could do it (the control exists, has the right kind,
// is visible and enabled) and throws ActionError otherwise; after it the system is idle once (posted
// messages, painting).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cadui/window.h"

class CWnd;

namespace cadui {

class ActionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Actions {
public:
    explicit Actions(HWND dialog);
    explicit Actions(CWnd& dialog);

    void type(int id, std::string_view text);  // at the end of the edit, one change per character
    void set(int id, std::string_view text);   // the whole text, one change (a paste)
    void back(int id, int count);              // backspaces at the end, one change each
    void click(int id);                        // any button
    void select(int id, int index);            // list or combo item, -1 for none, with the notification
    void check(int id);                        // a check box or radio button
    void activate();
    void deactivate();  // the user switches to another window
    void close();       // the close box
    void escape();
    void enter();  // clicks the default button
    void help();   // F1: the standard help command
    // Chooses the command of the dialog's system menu (WM_SYSCOMMAND), which must be there and enabled.
    void sysCommand(UINT id);
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // One line per control, in template order (all) or in the order given:
    // ID "TEXT"[ disabled][ hidden][ checked][ sel=N]
    std::string show(const std::vector<int>& ids = {}) const;
    // The system menu, one line per item: ID "TEXT"[ disabled][ checked], a separator as "-".
    std::string showSystemMenu() const;

    HWND dialog() const;  // null once the dialog is gone
    bool alive() const { return m_dialog.alive(); }

private:
    enum class Wanted { Edit, Button, CheckOrRadio, List };
    HWND window() const;                        // the dialog, or ActionError
    HWND control(int id, Wanted wanted) const;  // a control a person could act on, or ActionError
    WindowRef m_dialog;
};

// Carries out one '@' line on a dialog ("@type 202 12", "@show", ...) and returns what it prints (@show's
// lines). @answer belongs to message boxes and is not taken here. Throws ActionError saying what is wrong.
std::string perform(HWND dialog, std::string_view line);

// The dialog '@' lines go to when no modal dialog runs: the newest visible modeless one.
HWND newestModelessDialog();

// "12" -> 12, "OK" -> IDOK, "CANCEL" -> IDCANCEL.
bool parseControlId(std::string_view text, int& id);

}  // namespace cadui
