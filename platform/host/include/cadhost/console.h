// The host's command line: where answers come from (a script, the terminal, or lines a test gives) and
// where the transcript goes.
#pragma once

#include <deque>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cadwin/lines.h"

namespace cadhost {

// A source of input lines, each bounded in length as it is read. Comment lines (starting with ';') never
// reach the host.
class Input {
public:
    virtual ~Input() = default;
    virtual std::optional<cadwin::InputLine> nextLine() = 0;
    virtual bool interactive() const = 0;   // a person types: prompts are shown, lines are not echoed
    virtual std::string location() const = 0;  // where the last line came from, for messages: "file:12"
};

class StreamInput : public Input {
public:
    StreamInput(std::istream& in, bool interactive, std::string name = "<stdin>")
        : m_lines(in), m_interactive(interactive), m_name(std::move(name)) {}
    std::optional<cadwin::InputLine> nextLine() override;
    bool interactive() const override { return m_interactive; }
    std::string location() const override;

private:
    cadwin::LineReader m_lines;
    bool m_interactive;
    std::string m_name;
    int m_line = 0;
};

class ScriptInput : public Input {
public:
    explicit ScriptInput(const std::string& path);
    bool isOpen() const { return m_file.is_open(); }
    // Why a script that is not open gives no lines: "cannot read the script PATH: it is a folder", ...
    const std::string& why() const { return m_why; }
    std::optional<cadwin::InputLine> nextLine() override { return m_lines.nextLine(); }
    bool interactive() const override { return false; }
    std::string location() const override { return m_lines.location(); }

private:
    std::ifstream m_file;
    std::string m_why;
    StreamInput m_lines;
};

// Modules and the file system take answers as C strings, where a NUL byte would cut a name or a text short
// unseen: the host's prompts refuse a line that holds one, with this message.
inline constexpr std::string_view kNulOnInput = "A NUL byte on input cannot be taken.";

// What a prompt got back.
struct Reply {
    enum Kind { Text, Cancel, End };
    Kind kind = End;
    std::string text;

    bool isText() const { return kind == Text; }
    bool isCancel() const { return kind == Cancel; }
    bool isEnd() const { return kind == End; }
    bool isEnter() const { return kind == Text && text.empty(); }
};

class Console {
public:
    explicit Console(std::ostream& out);

    void setInput(std::unique_ptr<Input> input);
    bool interactive() const;
    std::string location() const;

    // Transcript.
    void print(std::string_view text);

    // A whole line as the answer to a prompt (texts, paths). Typed-ahead text is taken first.
    Reply readLine(std::string_view prompt);
    // One token as the answer to a prompt: a blank ends it, as at a real command line; a LISP expression
    // typed ahead is one token up to its closing parenthesis.
    Reply readToken(std::string_view prompt);
    // The next input line without taking it, for questions that take a default when not answered.
    std::optional<std::string> peekLine();

    // Text that runs as if typed, before the next input line (queued command-line strings, or the rest of
    // a line after a command name). Echoed text is shown after its prompt; the rest of a line already
    // shown is not shown again.
    void type(std::string text, bool echo);
    bool hasTyped() const { return !m_typed.empty(); }
    // Whether the next read is answered without the input: text typed ahead, a line already peeked at, or
    // the end that every prompt gets once a script has stopped at a refused line.
    bool answerAtHand() const { return !m_typed.empty() || m_peeked.has_value() || m_failed; }
    void clearTyped() { m_typed.clear(); }

    // An answer that cannot be taken. At a terminal the message is shown and the caller asks again;
    // a script cannot be asked again, so it stops here: the message names the line, every later prompt
    // gets the end of input, and the host ends with status 1. Returns whether the caller may ask again.
    bool reject(std::string_view message);
    // A line that nothing can take, or an action that failed in a way the user must see. Same effect as
    // reject() in a script; at a terminal only the message.
    void fail(std::string_view message);
    bool failed() const { return m_failed; }
    bool ended() const { return m_ended; }

private:
    // The next input line. A line too long to take is refused as it is read: a script stops there, a
    // person is told and asked again with `prompt`.
    std::optional<std::string> nextInput(std::string_view prompt);
    std::optional<std::string> takeLine(std::string_view prompt);
    Reply finish(std::string_view prompt, std::string text, bool echo);

    std::ostream& m_out;
    std::unique_ptr<Input> m_input;
    std::optional<std::string> m_peeked;
    struct Typed {
        std::string text;
        bool echo;
    };
    std::deque<Typed> m_typed;
    bool m_failed = false;
    bool m_ended = false;
};

}  // namespace cadhost
