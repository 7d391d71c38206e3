#include "cadhostui/hostui.h"

#include <algorithm>

#include "cadhost/host.h"
#include "cadui/actions.h"
#include "cadui/dialog.h"
#include "cadui/presenter.h"

namespace cadhostui {

namespace {

bool isAnswerLine(std::string_view line) {
    return line.substr(0, 7) == "@answer" && (line.size() == 7 || line[7] == ' ');
}

// One '@' line on a dialog; what it cannot take stops the script with a message naming the line.
void performLine(HWND dialog, const std::string& line) {
    cadhost::Console& console = cadhost::host().console();
    const std::string name = "The dialog \"" + dialog->text + "\"";
    try {
        console.print(cadui::perform(dialog, line));
    } catch (const cadui::ActionError& error) {
        console.fail(name + " cannot take \"" + line + "\": " + error.what() + ".");
    } catch (const std::exception& error) {
        // A fault of the dialog's own code: the script cannot go on as written.
        console.fail(name + " failed on \"" + line + "\": " + error.what() + ".");
    }
}

WindowLayer* windowLayer = nullptr;

// Dialogs driven by the host's input lines, the transcript showing what they show; with a window layer the
// person acts in the windows as well.
class ScriptPresenter : public cadui::Presenter {
public:
    void runModal(CDialog& dialog) override {
        cadhost::Console& console = cadhost::host().console();
        const cadui::WindowRef window(dialog.m_hWnd);
        auto running = [&window] { return window.alive() && !window.get()->dialog->ended; };
        // At a terminal with windows the person works in the window: no prompt, and lines are not echoed.
        const char* prompt = windowLayer != nullptr && console.interactive() ? "" : kDialogPrompt;
        while (running()) {
            cadui::runIdle();
            // With windows the person may end the dialog while the lines wait; the end of the input does not.
            if (windowLayer != nullptr && !console.hasTyped() &&
                !windowLayer->waitForLine([&] { return !running(); }))
                continue;
            const cadhost::Reply reply = console.readLine(prompt);
            if (reply.isEnd()) return;
            if (reply.isCancel()) {
                cadui::sendMessage(window.get(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                continue;
            }
            const std::string line = cadhost::trim(reply.text);
            if (line.empty()) continue;
            // A line the dialog cannot take stops a script (the input then ends, which cancels the dialog);
            // at a terminal the person is told and types again.
            if (line[0] != '@' || isAnswerLine(line)) {
                const std::string why = line[0] != '@' ? "" : " (no message box is open)";
                console.fail("The dialog \"" + window.get()->text + "\" is open and cannot take \"" + line +
                             "\"" + why + ".");
                continue;
            }
            performLine(window.get(), line);
        }
    }

    // "[message] TEXT", then the answer: the next line when it is an @answer line, else the default button.
    int messageBox(const cadui::MessageBoxRequest& request) override {
        cadhost::Console& console = cadhost::host().console();
        console.print("[message] " + request.text + "\n");
        int answer = cadui::messageBoxDefault(request.type);
        const std::vector<int> buttons = cadui::messageBoxButtons(request.type);
        std::string offered;
        for (const int button : buttons)
            offered += std::string(offered.empty() ? "" : ", ") + cadui::buttonName(button);
        if (console.interactive())
            console.print("(@answer " + offered + "; another line takes the default)\n");
        // A box in a window is answered by the person, unless a line comes first.
        bool answered = false;
        if (windowLayer != nullptr && !console.hasTyped()) {
            const std::unique_ptr<WindowLayer::Box> box = windowLayer->openMessageBox(request);
            if (!windowLayer->waitForLine([&box] { return box->answered(); })) {
                answer = box->answer();
                answered = true;
            }
        }
        if (!answered && !console.hasTyped()) {
            const std::optional<std::string> next = console.peekLine();
            if (next && isAnswerLine(cadhost::trim(*next))) {
                const std::string line = cadhost::trim(console.readLine("").text);
                const std::string name = cadhost::trim(line.substr(7));
                const int chosen = cadui::buttonFromName(name);
                if (std::find(buttons.begin(), buttons.end(), chosen) != buttons.end()) {
                    answer = chosen;
                } else {
                    console.fail("The message box cannot take \"" + line + "\": its buttons are " + offered +
                                 ".");
                }
            }
        }
        console.print(std::string("[answer] ") + cadui::buttonName(answer) + "\n");
        return answer;
    }
};

CWnd& mainFrame() {
    static CWnd* frame = [] {
        auto* window = new CWnd;
        window->Attach(cadui::createFrameWindow("cadhost"));
        return window;
    }();
    return *frame;
}

bool dialogLine(const std::string& line) {
    if (isAnswerLine(line)) {
        cadhost::host().console().fail("No message box is open to take \"" + line + "\".");
        return true;
    }
    HWND dialog = cadui::newestModelessDialog();
    if (dialog == nullptr) return false;
    cadui::runIdle();
    performLine(dialog, line);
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
    if (windowLayer == nullptr || console.hasTyped()) return;
    const std::unique_ptr<WindowLayer::Box> box =
        windowLayer->openMessageBox(cadui::MessageBoxRequest{text, "", MB_OK, cadui::activeWindow()});
    windowLayer->waitForLine([&box] { return box->answered(); });
}

}  // namespace

void install(cadhost::Host& host) {
    static ScriptPresenter presenter;
    cadui::setPresenter(&presenter);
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
