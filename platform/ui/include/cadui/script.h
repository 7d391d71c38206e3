// The script driver: dialogs driven by lines of text, and a transcript of what they show. A modal dialog
// takes the lines ('@' lines, see cadui::perform) until it ends; a message box prints "[message] TEXT" and
// takes an "@answer BUTTON" line when the next line is one, else its default button, then prints
// "[answer] BUTTON". cadhost drives its dialogs from its command line this way, and a dialog program from
// the script its UI_SCRIPT names.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cadui/presenter.h"

namespace cadui {

// Where the driver's lines come from and where its transcript goes.
class ScriptConsole {
public:
    struct Line {
        enum Kind { Text, Cancel, End };
        Kind kind = End;
        std::string text;
    };

    virtual ~ScriptConsole() = default;
    // The next line, shown after the prompt in the transcript: a text, "^C" (Cancel), or the end.
    virtual Line readLine(std::string_view prompt) = 0;
    // The next line without taking it; none when there is no more, or none that could answer now.
    virtual std::optional<std::string> peekLine() = 0;
    virtual void print(std::string_view text) = 0;
    // A line that cannot be taken: says why, and a script stops there.
    virtual void fail(std::string_view message) = 0;
    // A person types the lines: prompts are shown and the lines are not echoed.
    virtual bool interactive() const = 0;
    virtual std::string_view dialogPrompt() const { return "Dialog: "; }

    // With windows, the person acts there as well. Waits until a line can be read (true), or stop() holds
    // (false); without windows a line can always be read.
    virtual bool waitForLine(const std::function<bool()>& stop) { return !stop(); }
    // The answer the person gives a message box in a window before a line comes; none without windows.
    virtual std::optional<int> answerInWindow(const MessageBoxRequest&) { return std::nullopt; }
};

class ScriptDriver : public Presenter {
public:
    explicit ScriptDriver(ScriptConsole& console) : m_console(console) {}

    void runModal(CDialog& dialog) override;
    int messageBox(const MessageBoxRequest& request) override;
    // One '@' line on a dialog, printing what it shows; a line the dialog cannot take fails the console.
    void performLine(HWND dialog, const std::string& line);

private:
    ScriptConsole& m_console;
};

// "@answer" and "@answer BUTTON" lines.
bool isAnswerLine(std::string_view line);

// A script file as the console of a program: each line is echoed after its prompt on `out`; a line that
// cannot be taken is printed there too and named on `err` as "PROGRAM: FILE:LINE: MESSAGE", after which
// the script has ended. Lines starting with ';' are comments; a line longer than cadwin::kLineLimit cannot be
// taken.
class ScriptFile : public ScriptConsole {
public:
    ScriptFile(std::string program, std::string path, std::ostream& out, std::ostream& err);
    ~ScriptFile() override;
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    bool isOpen() const;
    // Why a script that is not open gives no lines: "cannot read the script PATH: it is a folder", ...
    const std::string& why() const { return m_why; }
    bool failed() const { return m_failed; }

    Line readLine(std::string_view prompt) override;
    std::optional<std::string> peekLine() override;
    void print(std::string_view text) override;
    void fail(std::string_view message) override;
    bool interactive() const override { return false; }

private:
    std::optional<std::string> next();

    struct File;
    std::unique_ptr<File> m_file;
    std::string m_program;
    std::string m_path;
    std::string m_why;
    std::ostream& m_out;
    std::ostream& m_err;
    int m_line = 0;
    std::optional<std::string> m_peeked;
    bool m_ended = false;
    bool m_failed = false;
};

// A dialog program run on a script (UI_SCRIPT): its application object (AfxWinMain) with the dialogs driven
// by the script's lines, the transcript on `out`. A script that cannot be read, a line that cannot be taken,
// and lines left when the program has ended are named on `err`, and the status is then 1; otherwise it is
// the program's own.
int runProgramScript(const std::string& program, const std::string& path, std::ostream& out,
                     std::ostream& err);

}  // namespace cadui
