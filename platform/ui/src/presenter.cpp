/*
 * Holds the one process-wide Presenter, which shows modal dialogs and message boxes, along with
 * the button rules that presenters share. setPresenter swaps it and hands back the old one so that
 * the caller can put it back, and presenter() falls back to NoPresenter while none is set.
 * showMessageBox wraps whichever presenter is current: it picks an owner, takes activation away
 * and gives it back, and turns any answer that is not one of the box's buttons into the box's
 * default.
 */
#include "cadui/presenter.h"

#include <algorithm>

#include "cadui/window.h"

namespace cadui {

namespace {

// With nobody to show anything to: modal dialogs are cancelled, message boxes take their default.
class NoPresenter : public Presenter {
public:
    void runModal(CDialog&) override {}
    int messageBox(const MessageBoxRequest& request) override { return messageBoxDefault(request.type); }
};

Presenter* current = nullptr;

}  // namespace

Presenter* setPresenter(Presenter* presenter) {
    Presenter* previous = current;
    current = presenter;
    return previous;
}

Presenter& presenter() {
    static NoPresenter none;
    return current != nullptr ? *current : none;
}

std::vector<int> messageBoxButtons(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        default:
            return {IDOK};
    }
}

int messageBoxDefault(UINT type) {
    const std::vector<int> buttons = messageBoxButtons(type);
    // The MB_DEFMASK bits, shifted, give the default button's index. MB_YESNOCANCEL with
    // MB_DEFBUTTON3 gives index 2, which is IDCANCEL. An index past the buttons, such as
    // MB_DEFBUTTON3 on MB_OK, falls back to the first button.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

const char* buttonName(int id) {
    switch (id) {
        case IDOK:
            return "OK";
        case IDCANCEL:
            return "CANCEL";
        case IDYES:
            return "YES";
        case IDNO:
            return "NO";
        default:
            return "?";
    }
}

int buttonFromName(std::string_view name) {
    for (const int id : {IDOK, IDCANCEL, IDYES, IDNO}) {
        if (name == buttonName(id)) return id;
    }
    // A name that matches no button gives 0, which no button list holds, so callers treat it as
    // not one of the box's buttons.
    return 0;
}

int showMessageBox(MessageBoxRequest request) {
    const WindowRef previous(activeWindow());
    // With no owner given, the box is owned by whatever window was active before it opened.
    if (request.owner == nullptr) request.owner = previous.get();
    // The box takes the activation while it is open, and gives it back.
    activate(nullptr);
    int answer = presenter().messageBox(request);
    const std::vector<int> buttons = messageBoxButtons(request.type);
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end())
        answer = messageBoxDefault(request.type);
    // Activation goes back only to a previous window that get() still yields and that is visible.
    if (HWND window = previous.get(); window != nullptr && window->visible) activate(window);
    return answer;
}

}  // namespace cadui
