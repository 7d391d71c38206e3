#include "cadhostui/hostui.h"

#include <algorithm>

#include "cadhost/host.h"
#include "cadui/actions.h"
#include "cadui/dialog.h"
#include "cadui/presenter.h"
#include "cadui/script.h"
#include "cadwin/printable.h"

namespace cadhostui {

namespace {

WindowLayer* windowLayer = nullptr;

// The host's command line as the script driver's console; with a window layer the person acts in the
// windows as well. Whatever answers the next read without the input (text typed ahead, a line a message box
// peeked at, the end of a script that stopped) is taken before anything waits for the person or the input.
class HostConsole : public cadui::ScriptConsole {
public:
    Line readLine(std::string_view prompt) override {
        const cadhost::Reply reply = console().readLine(prompt);
        if (reply.isEnd()) return Line{Line::End, {}};
        if (reply.isCancel()) return Line{Line::Cancel, {}};
        return Line{Line::Text, reply.text};
    }
    std::optional<std::string> peekLine() override {
        if (console().hasTyped()) return std::nullopt;
        return console().peekLine();
    }
    void print(std::string_view text) override { console().print(text); }
    void fail(std::string_view message) override { console().fail(message); }
    bool interactive() const override { return console().interactive(); }
    // At a terminal with windows the person works in the window: no prompt, and lines are not echoed.
    std::string_view dialogPrompt() const override {
        return windowLayer != nullptr && console().interactive() ? "" : kDialogPrompt;
    }
    // With windows the end of the input does not end the wait: the person finishes what is open.
    bool waitForLine(const std::function<bool()>& stop) override {
        if (windowLayer == nullptr || console().answerAtHand()) return !stop();
        return windowLayer->waitForLine(stop);
    }
    std::optional<int> answerInWindow(const cadui::MessageBoxRequest& request) override {
        if (windowLayer == nullptr || console().answerAtHand()) return std::nullopt;
        const std::unique_ptr<WindowLayer::Box> box = windowLayer->openMessageBox(request);
        if (windowLayer->waitForLine([&box] { return box->answered(); })) return std::nullopt;
        return box->answer();
    }

private:
    static cadhost::Console& console() { return cadhost::host().console(); }
};

cadui::ScriptDriver& driver() {
    static HostConsole console;
    static cadui::ScriptDriver instance(console);
    return instance;
}

CWnd& mainFrame() {
    static CWnd* frame = [] {
        auto* window = new CWnd;
        window->Attach(cadui::createFrameWindow("cadhost"));
        return window;
    }();
    return *frame;
}

bool dialogLine(const std::string& line) {
    if (cadui::isAnswerLine(line)) {
        cadhost::host().console().fail("No message box is open to take " + cadwin::inQuotes(line) + ".");
        return true;
    }
    HWND dialog = cadui::newestModelessDialog();
    if (dialog == nullptr) return false;
    cadui::runIdle();
    driver().performLine(dialog, line);
    return true;
}

// Installed on every start of the host, in whichever process loads this library.
struct AutoInstall {
    AutoInstall() { cadhost::Host::addStartHook(install); }
} autoInstall;

// "[alert] TEXT"; with windows also a box that the person closes, or the next line.
void alert(const std::string& text) {
    cadhost::Console& console = cadhost::host().console();
    console.print("[alert] " + text + "\n");
    if (windowLayer == nullptr || console.answerAtHand()) return;
    const std::unique_ptr<WindowLayer::Box> box =
        windowLayer->openMessageBox(cadui::MessageBoxRequest{text, "", MB_OK, cadui::activeWindow()});
    windowLayer->waitForLine([&box] { return box->answered(); });
}

}  // namespace

void install(cadhost::Host& host) {
    cadui::setPresenter(&driver());
    mainFrame();
    host.setDialogLineHandler(dialogLine);
    host.setAlertHandler(alert);
}

void setWindowLayer(WindowLayer* layer) {
    windowLayer = layer;
}

}  // namespace cadhostui

HWND adsw_acadMainWnd() { return cadhostui::mainFrame().m_hWnd; }

CWnd* acedGetAcadFrame() { return &cadhostui::mainFrame(); }
