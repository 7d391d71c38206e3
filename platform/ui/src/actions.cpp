/*
 * Drives a dialog the way a person would, from one script line at a time. perform checks that the
 * line starts with "@", splits it with LineReader into a command and its operands, and calls the
 * matching Actions method. Each method reaches the dialog through window() and any named control
 * through control(), which refuses a missing, wrong, hidden, disabled or read-only control. It
 * then changes the control's state or sends the message a user's act would, and calls runIdle
 * before returning. Every refusal is thrown as ActionError; show and showSystemMenu return a
 * listing instead of acting.
 */
#include "cadui/actions.h"

#include <algorithm>
#include <charconv>

#include "cadui/image.h"
#include "cadui/app.h"
#include "cadui/menu.h"
#include "cadui/presenter.h"
#include "cadui/wnd.h"
#include "cadwin/printable.h"

namespace cadui {

namespace {

// OK and Cancel get the same names that parseControlId reads back, so messages and listings can be
// pasted into a script; any other id is written as its decimal number.
std::string idName(int id) {
    if (id == IDOK) return "OK";
    if (id == IDCANCEL) return "CANCEL";
    return std::to_string(id);
}

// Words a control's kind for control()'s refusals. A button window is named by its style, with the
// group box tested first; an unknown kind falls back to its window class name.
std::string kindName(HWND window) {
    switch (window->kind) {
        case WindowKind::Edit:
            return "an edit";
        case WindowKind::Static:
            return "a static text";
        case WindowKind::ComboBox:
            return "a combo box";
        case WindowKind::ListBox:
            return "a list box";
        case WindowKind::Button:
            if (buttonType(window) == BS_GROUPBOX) return "a group box";
            if (isCheckBox(window)) return "a check box";
            if (isRadioButton(window)) return "a radio button";
            return "a button";
        default:
            return "a " + window->className + " control";
    }
}

// What a picture static shows: the bitmap its template names, or the one its dialog has given it since
// ("#202"); nothing while it has none.
std::string pictureText(HWND picture) {
    if (picture->bitmap == nullptr) return {};
    // A negative resource id means the bitmap was not loaded by number, so the static's own text
    // is shown; otherwise the number follows "#", e.g. id 202 gives "#202".
    if (picture->bitmap->resourceId < 0) return picture->text;
    return "#" + std::to_string(picture->bitmap->resourceId);
}

// The length of the UTF-8 character that ends the text.
std::size_t lastCharacterLength(const std::string& text) {
    // Walks back from the last byte over UTF-8 continuation bytes (10xxxxxx) to the lead byte,
    // e.g. "aé" ending in C3 A9 gives 2. For an empty text the loop never runs and min turns the 1
    // into 0.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[text.size() - length]) & 0xC0) == 0x80)
        ++length;
    return std::min(length, text.size());
}

// The length comes from the lead byte: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4.
// A stray continuation byte or a bad lead counts as one byte, so a walk always moves on. min
// shortens a sequence cut off at the end; `at` must be below text.size().
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    return std::min(length, text.size() - at);
}

// What a person types or pastes into an edit stops at the system's default limit, as in the edit's window:
// a line that would pass it is refused whole, so that a script cannot type for hours.
constexpr std::size_t kEditLimit = 32767;

// Counts characters as the bytes that are not UTF-8 continuation bytes, so "é" (two bytes) counts
// as one.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Exactly kEditLimit characters pass; one more throws before the edit is touched.
void checkEditLimit(HWND edit, std::size_t characters) {
    if (characters > kEditLimit) {
        throw ActionError("control " + idName(edit->id) + " takes at most " + std::to_string(kEditLimit) +
                          " characters");
    }
}

void cancelByKeyboard(HWND dialog) {
    // Escape acts as a click on Cancel. lParam carries Cancel's handle, or null when the dialog
    // has no Cancel, and the command is sent in that case too.
    HWND cancel = findControl(dialog, IDCANCEL);
    if (cancel != nullptr && !cancel->enabled) return;  // a disabled Cancel does not answer Escape
    sendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

}  // namespace

// Accepts "OK" and "CANCEL" (case sensitive) or a whole decimal int, minus sign allowed.
// from_chars must use up every character, so "", "12x" and out-of-range numbers fail.
bool parseControlId(std::string_view text, int& id) {
    if (text == "OK") {
        id = IDOK;
        return true;
    }
    if (text == "CANCEL") {
        id = IDCANCEL;
        return true;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size();
}

// m_dialog is read through get(), which window() treats as null once the dialog is gone.
Actions::Actions(HWND dialog) : m_dialog(dialog) {}

Actions::Actions(CWnd& dialog) : m_dialog(dialog.m_hWnd) {}

HWND Actions::dialog() const { return m_dialog.get(); }

// Every action passes through here first, so a destroyed or hidden dialog stops the action before
// anything changes.
HWND Actions::window() const {
    HWND dialog = m_dialog.get();
    if (dialog == nullptr) throw ActionError("the dialog is no longer there");
    if (!dialog->visible) throw ActionError("the dialog is hidden");
    return dialog;
}

// Checks run in this order: the control exists, is of the wanted kind, is visible, is enabled, and
// for an edit is not read-only. The first that fails gives the message.
HWND Actions::control(int id, Wanted wanted) const {
    HWND found = findControl(window(), id);
    if (found == nullptr) throw ActionError("the dialog has no control " + idName(id));
    const std::string what = "control " + idName(id);
    struct Kind {
        const char* name;
        bool (*fits)(HWND);
    };
    static const Kind kinds[] = {
        {"an edit", [](HWND c) { return c->kind == WindowKind::Edit; }},
        {"a button", [](HWND c) { return c->kind == WindowKind::Button && buttonType(c) != BS_GROUPBOX; }},
        {"a check box or radio button", [](HWND c) { return isCheckBox(c) || isRadioButton(c); }},
        {"a list or combo box",
         [](HWND c) { return c->kind == WindowKind::ListBox || c->kind == WindowKind::ComboBox; }},
    };
    // kinds is indexed by Wanted's value, so its entries must stay in the order of Wanted's
    // values. A group box fails the "button" test even though its window is a button.
    const Kind& kind = kinds[static_cast<int>(wanted)];
    if (!kind.fits(found)) throw ActionError(what + " is " + kindName(found) + ", not " + kind.name);
    if (!found->visible) throw ActionError(what + " is hidden");
    if (!found->enabled) throw ActionError(what + " is disabled");
    if (found->kind == WindowKind::Edit && (found->style & ES_READONLY))
        throw ActionError(what + " is read-only");
    return found;
}

void Actions::type(int id, std::string_view text) {
    // One setWindowText per UTF-8 character, so the dialog sees each character arrive as from a
    // keyboard. The limit is checked once beforehand on old plus new characters, so a line that
    // would pass it changes nothing. WindowRef and alive() stop the loop when a handler destroys
    // the edit partway.
    const WindowRef edit(control(id, Wanted::Edit));
    checkEditLimit(edit.get(), characterCount(edit.get()->text) + characterCount(text));
    for (std::size_t at = 0; at < text.size() && edit.alive();) {
        const std::size_t length = characterLength(text, at);
        setWindowText(edit.get(), edit.get()->text + std::string(text.substr(at, length)));
        at += length;
    }
    runIdle();
}

void Actions::set(int id, std::string_view text) {
    HWND edit = control(id, Wanted::Edit);
    // Replaces the whole text in one change, so only the new text counts towards the limit.
    checkEditLimit(edit, characterCount(text));
    setWindowText(edit, text);
    runIdle();
}

void Actions::back(int id, int count) {
    // Each step removes one whole UTF-8 character. The loop stops early when the edit is empty or
    // destroyed; a count of 0 only runs the idle work.
    const WindowRef edit(control(id, Wanted::Edit));
    for (int i = 0; i < count && edit.alive() && !edit.get()->text.empty(); ++i) {
        std::string text = edit.get()->text;
        text.erase(text.size() - lastCharacterLength(text));
        setWindowText(edit.get(), text);
    }
    runIdle();
}

void Actions::click(int id) {
    HWND button = control(id, Wanted::Button);
    // Check boxes and radio buttons go through check(), so their state changes as a click would
    // change it.
    if (isCheckBox(button) || isRadioButton(button)) {
        check(id);
        return;
    }
    notifyParent(button, BN_CLICKED);
    runIdle();
}

void Actions::check(int id) {
    // Auto styles change state before the notification, so the handler reads the new state. An
    // auto check box toggles; an auto 3-state box cycles 0, 1, 2, 0 (unchecked, checked,
    // indeterminate). An auto radio button checks itself and clears the other auto radio buttons
    // of its group.
    HWND button = control(id, Wanted::CheckOrRadio);
    switch (buttonType(button)) {
        case BS_AUTOCHECKBOX:
            button->check = button->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            break;
        case BS_AUTO3STATE:
            button->check = (button->check + 1) % 3;
            break;
        case BS_AUTORADIOBUTTON:
            for (HWND other : radioGroup(button)) {
                if (buttonType(other) == BS_AUTORADIOBUTTON)
                    other->check = other == button ? BST_CHECKED : BST_UNCHECKED;
            }
            break;
        default:
            break;  // the dialog's handler sets the state itself
    }
    notifyParent(button, BN_CLICKED);
    runIdle();
}

void Actions::select(int id, int index) {
    HWND list = control(id, Wanted::List);
    const int count = static_cast<int>(list->items.size());
    // -1 is allowed and clears the selection; with 3 items, -1 to 2 are accepted.
    if (index < -1 || index >= count) {
        throw ActionError("control " + idName(id) + " has " + std::to_string(count) + " items, no item " +
                          std::to_string(index));
    }
    list->selection = index;
    // A combo box always notifies, a list box only with LBS_NOTIFY. Both notify even when the
    // index is unchanged.
    if (list->kind == WindowKind::ComboBox)
        notifyParent(list, CBN_SELCHANGE);
    else if (list->style & LBS_NOTIFY)
        notifyParent(list, LBN_SELCHANGE);
    runIdle();
}

void Actions::activate() {
    HWND dialog = window();
    // An already active dialog gets WM_ACTIVATE again, so its handler runs once more; any other
    // dialog is made active through cadui::activate.
    if (activeWindow() == dialog)
        sendMessage(dialog, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
    else
        cadui::activate(dialog, WA_ACTIVE);
    runIdle();
}

void Actions::deactivate() {
    HWND dialog = window();
    // Activation moves to the owner when it is still a visible window, otherwise to no window. A
    // dialog that is not active only receives WA_INACTIVE.
    if (activeWindow() == dialog) {
        HWND owner = dialog->parent;
        cadui::activate(isWindow(owner) && owner->visible ? owner : nullptr);
    } else {
        sendMessage(dialog, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
    }
    runIdle();
}

void Actions::close() {
    // Closes as the system menu's Close would, without checking that the dialog has a system menu
    // or that Close is enabled; sysCommand checks both.
    sendMessage(window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    runIdle();
}

void Actions::escape() {
    cancelByKeyboard(window());
    runIdle();
}

void Actions::enter() {
    HWND dialog = window();
    // The default button is the dialog's defaultId when it has dialog data, else IDOK. When no
    // control has that id, the command still goes with a null lParam.
    const int id = dialog->dialog ? dialog->dialog->defaultId : IDOK;
    HWND button = findControl(dialog, id);
    // Enter does nothing while the default button is disabled.
    if (button == nullptr || button->enabled) {
        sendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(button));
    }
    runIdle();
}

void Actions::help() {
    sendMessage(window(), WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
    runIdle();
}

// Unlike send, refuses commands the system menu lacks or has disabled, as a person could not
// choose them.
void Actions::sysCommand(UINT id) {
    HWND dialog = window();
    HMENU menu = systemMenu(dialog);
    if (menu == nullptr) throw ActionError("the dialog has no system menu");
    const MenuItem* item = findMenuItem(menu, id, MF_BYCOMMAND);
    if (item == nullptr) throw ActionError("the system menu has no command " + std::to_string(id));
    if (!item->enabled())
        throw ActionError("the system menu's command " + std::to_string(id) + " is disabled");
    sendMessage(dialog, WM_SYSCOMMAND, id, 0);
    runIdle();
}

LRESULT Actions::send(UINT message, WPARAM wParam, LPARAM lParam) {
    // Any message goes as given; its result is returned after the idle work has run.
    const LRESULT result = sendMessage(window(), message, wParam, lParam);
    runIdle();
    return result;
}

// One line per control: the id as idName gives it, the text in quotes through cadwin::printable,
// then " disabled", " hidden", " checked" and for lists " sel=N", e.g. 1001 "abc" disabled sel=-1.
// With no ids, every child is listed in order; an unknown id throws before any text is built.
std::string Actions::show(const std::vector<int>& ids) const {
    HWND dialog = window();
    std::vector<HWND> shown;
    if (ids.empty()) {
        for (const auto& child : dialog->children) shown.push_back(child.get());
    } else {
        for (const int id : ids) {
            HWND found = findControl(dialog, id);
            if (found == nullptr) throw ActionError("the dialog has no control " + idName(id));
            shown.push_back(found);
        }
    }
    std::string out;
    for (HWND c : shown) {
        // A list shows its selected item, as a drop-down list does.
        std::string text = windowText(c);
        if (c->kind == WindowKind::ListBox) {
            text = c->selection >= 0 && c->selection < static_cast<int>(c->items.size())
                       ? c->items[static_cast<std::size_t>(c->selection)].text
                       : std::string();
        }
        // A bitmap static shows its picture rather than its window text.
        if (c->kind == WindowKind::Static && (c->style & SS_TYPEMASK) == SS_BITMAP) text = pictureText(c);
        out += idName(c->id) + " \"" + cadwin::printable(text) + "\"";
        if (!c->enabled) out += " disabled";
        if (!c->visible) out += " hidden";
        if ((isCheckBox(c) || isRadioButton(c)) && c->check == BST_CHECKED) out += " checked";
        if (c->kind == WindowKind::ComboBox || c->kind == WindowKind::ListBox) {
            out += " sel=" + std::to_string(c->selection);
        }
        out += "\n";
    }
    return out;
}

// Separators are listed as "-"; other items as command number and quoted text, with " disabled"
// and " checked".
std::string Actions::showSystemMenu() const {
    HMENU menu = systemMenu(window());
    if (menu == nullptr) throw ActionError("the dialog has no system menu");
    std::string out;
    for (const MenuItem& item : menu->items) {
        if (item.separator()) {
            out += "-\n";
            continue;
        }
        out += std::to_string(item.id) + " \"" + cadwin::printable(item.text) + "\"";
        if (!item.enabled()) out += " disabled";
        if (item.flags & MF_CHECKED) out += " checked";
        out += "\n";
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------------
// Lines

namespace {

// Consumes a line from the front through `rest`; only spaces and tabs count as blanks.
struct LineReader {
    std::string_view rest;

    void skipBlanks() {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    }
    bool atEnd() {
        skipBlanks();
        return rest.empty();
    }
    // The next run of non-blank characters; empty at the end of the line.
    std::string_view word() {
        skipBlanks();
        std::size_t length = 0;
        while (length < rest.size() && rest[length] != ' ' && rest[length] != '\t') ++length;
        std::string_view w = rest.substr(0, length);
        rest.remove_prefix(length);
        return w;
    }
    int id() {
        const std::string_view w = word();
        if (w.empty()) throw ActionError("a control id is missing");
        int value = 0;
        if (!parseControlId(w, value)) throw ActionError(cadwin::inQuotes(w) + " is not a control id");
        return value;
    }
    // Negative numbers are read; each caller decides whether it allows them. `what` names the
    // operand in the message.
    int count(const char* what) {
        const std::string_view w = word();
        int value = 0;
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (w.empty() || error != std::errc() || end != w.data() + w.size()) {
            throw ActionError(std::string(what) + " is missing or not a number");
        }
        return value;
    }
    // A menu command: decimal, or hexadecimal after 0x.
    UINT menuId() {
        const std::string_view w = word();
        // Needs more than "0x" to count as hexadecimal, so "0x" alone is read as decimal and
        // refused. The unsigned read also refuses a minus sign.
        const bool hex = w.size() > 2 && w[0] == '0' && (w[1] == 'x' || w[1] == 'X');
        const std::string_view digits = hex ? w.substr(2) : w;
        unsigned value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            throw ActionError(cadwin::inQuotes(w) + " is not a menu command");
        return value;
    }
    // The rest of the line, or a quoted text with \" \\ \n \t escapes ("" is the empty text).
    std::string text() {
        skipBlanks();
        // Unquoted text is the rest of the line as it stands, inner and trailing blanks kept; only
        // leading blanks are skipped.
        if (rest.empty() || rest.front() != '"') {
            std::string all(rest);
            rest = {};
            return all;
        }
        std::string out;
        std::size_t i = 1;
        for (; i < rest.size() && rest[i] != '"'; ++i) {
            // A backslash followed by any other character stands for that character, e.g. \q gives
            // q, and \r is read too. A backslash as the last byte is kept as it is, and the loop
            // then ends unclosed.
            if (rest[i] != '\\' || i + 1 == rest.size()) {
                out.push_back(rest[i]);
                continue;
            }
            const char next = rest[++i];
            out.push_back(next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next);
        }
        // Reaching the end without a closing quote means the quote was never closed.
        if (i == rest.size()) throw ActionError("the quoted text is not closed");
        rest.remove_prefix(i + 1);
        if (!atEnd()) throw ActionError("there is more after the quoted text");
        return out;
    }
    void end() {
        if (!atEnd()) throw ActionError("unexpected " + cadwin::inQuotes(rest));
    }
};

}  // namespace

// Command names are case sensitive. Each branch reads every operand and checks the end of the line
// before acting, so a malformed line changes nothing. Only show and a bare sysmenu return text;
// every other command returns an empty string.
std::string perform(HWND dialog, std::string_view line) {
    LineReader reader{line};
    reader.skipBlanks();
    if (reader.rest.empty() || reader.rest.front() != '@') throw ActionError("not a dialog line");
    reader.rest.remove_prefix(1);
    const std::string command(reader.word());
    Actions actions(dialog);
    if (command == "type" || command == "set") {
        const int id = reader.id();
        const std::string text = reader.text();
        if (command == "type")
            actions.type(id, text);
        else
            actions.set(id, text);
    } else if (command == "back") {
        const int id = reader.id();
        const int count = reader.count("the number of backspaces");
        if (count < 0) throw ActionError("the number of backspaces cannot be negative");
        reader.end();
        actions.back(id, count);
    } else if (command == "click" || command == "check") {
        const int id = reader.id();
        reader.end();
        if (command == "click")
            actions.click(id);
        else
            actions.check(id);
    } else if (command == "select") {
        const int id = reader.id();
        const int index = reader.count("the item number");
        reader.end();
        actions.select(id, index);
    } else if (command == "activate" || command == "deactivate" || command == "close" || command == "enter" ||
               command == "help") {
        reader.end();
        if (command == "activate")
            actions.activate();
        else if (command == "deactivate")
            actions.deactivate();
        else if (command == "close")
            actions.close();
        else if (command == "help")
            actions.help();
        else
            actions.enter();
    } else if (command == "sysmenu") {
        if (reader.atEnd()) return actions.showSystemMenu();
        const UINT id = reader.menuId();
        reader.end();
        actions.sysCommand(id);
    } else if (command == "show") {
        std::vector<int> ids;
        while (!reader.atEnd()) ids.push_back(reader.id());
        return actions.show(ids);
    } else if (command == "answer") {
        // @answer is a known command but always throws here.
        throw ActionError("no message box is open");
    } else {
        throw ActionError(cadwin::inQuotes("@" + command) + " is not a dialog line");
    }
    return {};
}

// Searches from the end of topLevelWindows's list and skips windows being destroyed, hidden
// windows, modal dialogs and non-dialogs; null when none is left.
HWND newestModelessDialog() {
    const std::vector<HWND> windows = topLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        HWND window = *it;
        if (window->kind == WindowKind::Dialog && window->visible && !window->destroying &&
            !window->dialog->modal) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace cadui
