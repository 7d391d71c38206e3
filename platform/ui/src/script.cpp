/*
 * Runs a program's dialogs and message boxes from the lines of a script file instead of from a
 * person. While runProgramScript runs the program, ScriptDriver is the Presenter: runModal does
 * idle work and feeds each line to the open dialog until the dialog ends, and messageBox takes a
 * following @answer line if there is one. ScriptFile reads the lines with one line of lookahead
 * and echoes each one. At the first failure it reports the path and line number on the error
 * stream and gives no more lines, and the program's status then becomes 1.
 */
#include "cadui/script.h"

#include <algorithm>
#include <fstream>

#include "cadui/actions.h"
#include "cadui/app.h"
#include "cadui/dialog.h"
#include "cadwin/lines.h"
#include "cadwin/printable.h"

namespace cadui {

namespace {

std::string trim(std::string_view text) {
    // Only spaces and tabs are trimmed, and an all-blank line becomes empty.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

bool isAnswerLine(std::string_view line) {
    // "@answer" counts only when it stands alone or is followed by a blank, so "@answers" is not
    // an answer line.
    return line.substr(0, 7) == "@answer" && (line.size() == 7 || line[7] == ' ' || line[7] == '\t');
}

void ScriptDriver::performLine(HWND dialog, const std::string& line) {
    const std::string name = "The dialog \"" + dialog->text + "\"";
    try {
        m_console.print(perform(dialog, line));
    } catch (const ActionError& error) {
        m_console.fail(name + " cannot take " + cadwin::inQuotes(line) + ": " + error.what() + ".");
    } catch (const std::exception& error) {
        // A fault of the dialog's own code: the script cannot go on as written.
        m_console.fail(name + " failed on " + cadwin::inQuotes(line) + ": " + error.what() + ".");
    }
}

void ScriptDriver::runModal(CDialog& dialog) {
    const WindowRef window(dialog.m_hWnd);
    // alive() is tested first so that a destroyed window's dialog state is never read; the loop
    // also stops once the dialog's ended flag is set.
    auto running = [&window] { return window.alive() && !window.get()->dialog->ended; };
    while (running()) {
        runIdle();
        // With windows the person may end the dialog while the lines wait.
        if (!m_console.waitForLine([&] { return !running(); })) continue;
        const ScriptConsole::Line reply = m_console.readLine(m_console.dialogPrompt());
        // When the lines run out, runModal returns at once without ending the dialog itself.
        if (reply.kind == ScriptConsole::Line::End) return;
        if (reply.kind == ScriptConsole::Line::Cancel) {
            // A "^C" line clicks Cancel the way the button would, and the loop then checks whether
            // that ended the dialog.
            sendMessage(window.get(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            continue;
        }
        const std::string line = trim(reply.text);
        if (line.empty()) continue;
        // A line the dialog cannot take stops a script (the input then ends, which cancels the dialog); a
        // person is told and types again.
        if (line[0] != '@' || isAnswerLine(line)) {
            // A plain line gets no reason added; an @answer line is explained as having no box to
            // answer.
            const std::string why = line[0] != '@' ? "" : " (no message box is open)";
            m_console.fail("The dialog \"" + window.get()->text + "\" is open and cannot take " +
                           cadwin::inQuotes(line) + why + ".");
            continue;
        }
        performLine(window.get(), line);
    }
}

int ScriptDriver::messageBox(const MessageBoxRequest& request) {
    m_console.print("[message] " + request.text + "\n");
    // The default is chosen first, so any path below that settles nothing leaves it as the answer.
    int answer = messageBoxDefault(request.type);
    const std::vector<int> buttons = messageBoxButtons(request.type);
    std::string offered;
    // MB_YESNO, for example, lists "YES, NO".
    for (const int button : buttons) offered += std::string(offered.empty() ? "" : ", ") + buttonName(button);
    if (m_console.interactive())
        m_console.print("(@answer " + offered + "; another line takes the default)\n");
    // An answer given in a window comes before the lines. Peeking does not use up a line that is
    // not an answer, so that line stays for the dialog.
    if (const std::optional<int> person = m_console.answerInWindow(request)) {
        answer = *person;
    } else if (const std::optional<std::string> next = m_console.peekLine();
               next && isAnswerLine(trim(*next))) {
        const std::string line = trim(m_console.readLine("").text);
        // substr(7) drops "@answer", so "@answer NO" gives IDNO. Names are matched exactly, so
        // "no" gives 0, which fails. A failure also ends the script, and the default then stands.
        const int chosen = buttonFromName(trim(line.substr(7)));
        if (std::find(buttons.begin(), buttons.end(), chosen) != buttons.end())
            answer = chosen;
        else
            m_console.fail("The message box cannot take " + cadwin::inQuotes(line) + ": its buttons are " +
                           offered + ".");
    }
    m_console.print(std::string("[answer] ") + buttonName(answer) + "\n");
    return answer;
}

// ---------------------------------------------------------------------------------------------------------

struct ScriptFile::File {
    std::ifstream in;
    // in is declared first, so it exists before the reader that is bound to it is built.
    cadwin::LineReader lines{in};
};

ScriptFile::ScriptFile(std::string program, std::string path, std::ostream& out, std::ostream& err)
    : m_file(std::make_unique<File>()),
      m_program(std::move(program)),
      m_path(std::move(path)),
      m_out(out),
      m_err(err) {
    // If the file cannot be opened, in stays closed and the reason is kept in m_why for
    // runProgramScript to report.
    cadwin::openScript(m_file->in, m_path, m_why);
}

ScriptFile::~ScriptFile() = default;

bool ScriptFile::isOpen() const {
    return m_file->in.is_open();
}

// A line too long to take is refused as it is read, whether it is taken or only looked at.
std::optional<std::string> ScriptFile::next() {
    // A peeked line is handed out before anything else; fail clears it, so nothing is handed out
    // after a failure.
    if (m_peeked) {
        std::optional<std::string> line = std::move(m_peeked);
        m_peeked.reset();
        return line;
    }
    if (m_ended) return std::nullopt;
    std::optional<cadwin::InputLine> line = m_file->lines.next();
    if (!line) {
        m_ended = true;
        return std::nullopt;
    }
    // The number is kept so that fail can name the line.
    m_line = line->number;
    if (line->tooLong) {
        // fail sets m_ended, so a too-long line ends the script just as the end of the input
        // would.
        fail(cadwin::tooLongMessage(*line));
        return std::nullopt;
    }
    return std::move(line->text);
}

ScriptConsole::Line ScriptFile::readLine(std::string_view prompt) {
    std::optional<std::string> line = next();
    if (!line) return Line{Line::End, {}};
    // The line is echoed after the prompt before it is classed, so the transcript also shows "^C".
    print(std::string(prompt) + cadwin::echoed(*line) + "\n");
    if (trim(*line) == "^C") return Line{Line::Cancel, {}};
    return Line{Line::Text, std::move(*line)};
}

std::optional<std::string> ScriptFile::peekLine() {
    // Repeated peeks give the same line until next() takes it.
    if (!m_peeked) m_peeked = next();
    return m_peeked;
}

// Nothing a script line or a dialog's text holds acts on the terminal.
void ScriptFile::print(std::string_view text) {
    m_out << cadwin::terminalSafe(text);
    m_out.flush();
}

void ScriptFile::fail(std::string_view message) {
    // The message goes both to the transcript and to the error stream, where it is prefixed with
    // program, path and line number.
    print(std::string(message) + "\n");
    m_err << cadwin::terminalSafe(m_program + ": " + m_path + ":" + std::to_string(m_line) + ": " +
                                  std::string(message))
          << "\n";
    // A failure ends the script: the peeked line is dropped, so every later read sees the end.
    m_failed = true;
    m_ended = true;
    m_peeked.reset();
}

// ---------------------------------------------------------------------------------------------------------

int runProgramScript(const std::string& program, const std::string& path, std::ostream& out,
                     std::ostream& err) {
    ScriptFile script(program, path, out, err);
    // A script that cannot be opened is reported and gives 1 without running the program.
    if (!script.isOpen()) {
        err << program << ": " << script.why() << "\n";
        return 1;
    }
    ScriptDriver driver(script);
    // The driver presents only for the program's run; the previous presenter is put back
    // afterwards.
    Presenter* previous = setPresenter(&driver);
    const int status = AfxWinMain();
    // The program ended with lines left: they were written for something that did not happen.
    if (const std::optional<std::string> rest = script.peekLine(); rest && !script.failed())
        script.fail(program + " has ended and cannot take " + cadwin::inQuotes(*rest) + ".");
    setPresenter(previous);
    // A failed script overrides whatever status the program returned.
    return script.failed() ? 1 : status;
}

}  // namespace cadui
