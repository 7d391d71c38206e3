/*
 * Supplies the host's input in window mode and the window layer that dialogs and message boxes
 * wait through. WindowInput gathers lines either from the terminal, read whenever the screen
 * reports stdin readable and cut into lines, or from a script, releasing one line per pause.
 * Between lines it lets the windows run and passes on commands that dialogs queued. The live
 * WindowInput is kept in a static pointer that ScreenLayer forwards its waits to; with none alive,
 * a wait only checks stop once. A start hook installs ScreenLayer only when the ui option is
 * "window" and the screen is open.
 */
#include "cadhostui/windowmode.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <deque>

#include "cadhost/host.h"
#include "cadhostui/hostui.h"
#include "caduiwindow/screen.h"

namespace cadhostui {

namespace {

using Clock = std::chrono::steady_clock;

// Long enough to see each line act, short enough to watch a whole script.
constexpr auto kScriptPause = std::chrono::milliseconds(500);

class WindowInput : public cadhost::Input {
public:
    // Terminal mode watches stdin so that readTerminal runs from the screen's event loop. Script
    // mode stays non-interactive and watches nothing. Each new WindowInput replaces the previous
    // one as current.
    explicit WindowInput(std::unique_ptr<cadhost::Input> script) : m_script(std::move(script)) {
        if (m_script == nullptr) {
            m_interactive = isatty(STDIN_FILENO) != 0;
            cadui::screen::watch(STDIN_FILENO, [this] { readTerminal(); });
        }
        current = this;
    }

    ~WindowInput() override {
        // readTerminal has already unwatched stdin once the input ended, so it is unwatched here
        // only if still watched; current is cleared only if no newer input has taken it.
        if (m_script == nullptr && !m_ended) cadui::screen::unwatch(STDIN_FILENO);
        if (current == this) current = nullptr;
    }

    bool interactive() const override { return m_interactive; }
    std::string location() const override { return m_location; }

    std::optional<cadwin::InputLine> nextLine() override {
        // Order matters: a buffered line wins, then the end of the input, then a queued command,
        // then a wait. Once the input has ended, queued commands are no longer taken here.
        for (;;) {
            if (atHand()) {
                cadui::screen::settle();  // what the person did before the line comes first
                return take();
            }
            if (ended()) return std::nullopt;
            cadui::screen::settle();  // and before what a dialog queued on the command line
            if (std::optional<std::string> queued = queuedCommand())
                return cadwin::InputLine{std::move(*queued)};
            // For a buffered script line, the wait is bounded by its remaining pause, so the loop
            // wakes when the line falls due.
            cadui::screen::waitOnce(secondsToNextLine());
        }
    }

    // Returns true only if a line is at hand and stop still fails after settling. The end of the
    // input is not checked, so after it only stop ends the wait.
    bool waitForLine(const std::function<bool()>& stop) {
        for (;;) {
            if (stop()) return false;
            if (atHand()) {
                cadui::screen::settle();
                return !stop();
            }
            cadui::screen::waitOnce(secondsToNextLine());
        }
    }

    static WindowInput* current;

private:
    struct Line {
        cadwin::InputLine line;
        std::string location;
    };

    // A line that can be taken now: the terminal's as it comes, a script's after the pause.
    bool atHand() {
        // A terminal line is at hand as soon as it is cut, with no pause. A script is read at most
        // one line ahead, with its location recorded when the line is pulled; the line is due once
        // m_nextAt has passed.
        if (m_script == nullptr) return !m_lines.empty();
        if (m_lines.empty() && !m_ended) {
            std::optional<cadwin::InputLine> line = m_script->nextLine();
            if (line)
                m_lines.push_back(Line{std::move(*line), m_script->location()});
            else
                m_ended = true;
        }
        return !m_lines.empty() && Clock::now() >= m_nextAt;
    }

    bool ended() const { return m_lines.empty() && m_ended; }

    double secondsToNextLine() const {
        // Returns -1 when no pause applies; an overdue line gives a negative number.
        if (m_script == nullptr || m_lines.empty()) return -1;
        return std::chrono::duration<double>(m_nextAt - Clock::now()).count();
    }

    cadwin::InputLine take() {
        Line line = std::move(m_lines.front());
        m_lines.pop_front();
        m_location = std::move(line.location);
        // The pause starts at each take. Terminal lines set it as well, but atHand ignores it for
        // them.
        m_nextAt = Clock::now() + kScriptPause;
        return std::move(line.line);
    }

    // What a dialog queued while the command line waits for a command runs now, shown as if typed.
    std::optional<std::string> queuedCommand() {
        cadhost::Host& host = cadhost::host();
        cadhost::Document* doc = host.documents().current();
        // Runs only while the host waits for a command and the current drawing has something
        // queued; the queue's front is taken first.
        if (!host.waitingForCommand() || doc == nullptr || doc->commandQueue.empty()) return std::nullopt;
        std::string text = cadhost::trim(doc->commandQueue.front());
        doc->commandQueue.erase(doc->commandQueue.begin());
        if (m_interactive) host.console().print(text + "\n");
        return text;
    }

    // Reads what the terminal has; called when it has something, so the read does not block.
    void readTerminal() {
        char buffer[4096];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        // An interrupted or would-block read is dropped; the next readiness notice reads again.
        // Any other failure, like end of file (count 0), falls through to the end handling.
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (count > 0) {
            for (ssize_t i = 0; i < count; ++i) {
                if (m_cutter.put(buffer[i])) add(m_cutter.take());
            }
            return;
        }
        // A last line without a terminator is flushed if the cutter holds one; then the input is
        // marked ended and stdin is no longer watched.
        if (m_cutter.end()) add(m_cutter.take());
        m_ended = true;
        cadui::screen::unwatch(STDIN_FILENO);
    }

    void add(cadwin::InputLine line) {
        std::string location = "<stdin>:" + std::to_string(line.number);
        m_lines.push_back(Line{std::move(line), std::move(location)});
    }

    std::unique_ptr<cadhost::Input> m_script;
    bool m_interactive = false;
    std::deque<Line> m_lines;
    bool m_ended = false;
    cadwin::LineCutter m_cutter;  // the terminal's lines
    std::string m_location = "<stdin>";
    // Starts at construction time, so the first script line is due at once.
    Clock::time_point m_nextAt = Clock::now();
};

WindowInput* WindowInput::current = nullptr;

class ScreenBox : public WindowLayer::Box {
public:
    explicit ScreenBox(const cadui::MessageBoxRequest& request) : m_box(request) {}
    bool answered() const override { return m_box.answered(); }
    int answer() const override { return m_box.answer(); }

private:
    cadui::screen::MessageBox m_box;
};

class ScreenLayer : public WindowLayer {
public:
    bool waitForLine(const std::function<bool()>& stop) override {
        // With no live WindowInput there is nothing to wait on, so stop decides at once.
        if (WindowInput::current == nullptr) return !stop();
        return WindowInput::current->waitForLine(stop);
    }
    std::unique_ptr<Box> openMessageBox(const cadui::MessageBoxRequest& request) override {
        return std::make_unique<ScreenBox>(request);
    }
};

// On every start of the host: windows when it was started for them and the display is open.
struct AutoInstall {
    AutoInstall() {
        cadhost::Host::addStartHook([](cadhost::Host& host) {
            // The static layer outlives every start. Setting null otherwise keeps an earlier
            // start's layer from lingering.
            static ScreenLayer layer;
            const bool windows = host.options().ui == "window" && cadui::screen::isOpen();
            setWindowLayer(windows ? &layer : nullptr);
        });
    }
} autoInstall;

}  // namespace

bool openWindows(std::string& why) {
    return cadui::screen::open("cadhost", why);
}

std::unique_ptr<cadhost::Input> windowInput(std::unique_ptr<cadhost::Input> script) {
    return std::make_unique<WindowInput>(std::move(script));
}

}  // namespace cadhostui
