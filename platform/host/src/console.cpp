/*
 * Reads the answers to prompts and writes output, with the text passed through terminalSafe. An
 * answer comes from the first of three places that has one. These are text queued by type(), which
 * readToken splits into tokens; one line held back by peekLine; and the current Input source.
 * Lines flagged as too long are reported through fail and skipped. With a non-interactive source,
 * fail ends all further reading and marks the run failed, while an interactive source only loses
 * its typed-ahead text. setInput resets all of this state for a new source.
 */
#include "cadhost/console.h"

#include "cadhost/printable.h"

#include <iostream>

namespace cadhost {

namespace {

// Strips spaces and tabs from both ends, so "  ^C \t" becomes "^C". Text that is all blanks gives
// an empty string.
std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Length of the token at the start of text: a balanced LISP expression, or up to the first blank.
std::size_t tokenLength(std::string_view text) {
    // A token that starts with "(" runs to its matching ")". Parentheses inside double-quoted
    // strings are ignored, and so is the character after a backslash in them. For (f ")") x the
    // ")" in quotes is skipped and the length is 7.
    if (!text.empty() && text[0] == '(') {
        int depth = 0;
        bool inString = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\') ++i;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                return i + 1;
            }
        }
        // An unbalanced expression takes the whole rest of the text as one token.
        return text.size();
    }
    const auto blank = text.find_first_of(" \t");
    // Any other token ends at the first blank, or at the end of the text if there is no blank.
    return blank == std::string_view::npos ? text.size() : blank;
}

}  // namespace

std::optional<cadwin::InputLine> StreamInput::nextLine() {
    std::optional<cadwin::InputLine> line = m_lines.next();
    // Keeps the number of the last line read, for the name:line form that location() gives to
    // error reports.
    if (line) m_line = line->number;
    return line;
}

std::string StreamInput::location() const {
    return m_name + ":" + std::to_string(m_line);
}

// The line reader is built over m_file before openScript runs; openScript leaves any reason for a
// failed open in m_why.
ScriptInput::ScriptInput(const std::string& path) : m_lines(m_file, false, path) {
    cadwin::openScript(m_file, path, m_why);
}

Console::Console(std::ostream& out) : m_out(out) {}

// A new source starts clean: typed-ahead text, the held-back line and the failed and ended flags
// of the previous source are all discarded.
void Console::setInput(std::unique_ptr<Input> input) {
    m_input = std::move(input);
    m_peeked.reset();
    m_typed.clear();
    m_failed = false;
    m_ended = false;
}

bool Console::interactive() const { return m_input && m_input->interactive(); }

std::string Console::location() const { return m_input ? m_input->location() : std::string("<no input>"); }

void Console::print(std::string_view text) {
    // Whatever a drawing, a module or a script line brings, nothing of it acts on the terminal.
    m_out << terminalSafe(text);
    m_out.flush();
}

std::optional<std::string> Console::nextInput(std::string_view prompt) {
    // Once the source has ended, no further reads happen until setInput. Too-long lines are
    // reported and skipped. Interactively the prompt is shown again before the retry; from a
    // script, fail sets m_ended, so the loop exits.
    while (!m_ended && m_input) {
        std::optional<cadwin::InputLine> line = m_input->nextLine();
        if (!line) {
            m_ended = true;
            break;
        }
        if (!line->tooLong) return std::move(line->text);
        fail(cadwin::tooLongMessage(*line));
        if (interactive()) print(prompt);
    }
    return std::nullopt;
}

std::optional<std::string> Console::takeLine(std::string_view prompt) {
    // A line held back by peekLine is handed out first, without reading from the source.
    if (m_peeked) {
        std::optional<std::string> line = std::move(m_peeked);
        m_peeked.reset();
        return line;
    }
    return nextInput(prompt);
}

std::optional<std::string> Console::peekLine() {
    // Reads at most once and holds the result, so repeated peeks and the next takeLine see the
    // same line. Peeking passes an empty prompt, so a too-long line met here is not prompted for
    // again.
    if (!m_peeked) m_peeked = nextInput("");
    return m_peeked;
}

Reply Console::finish(std::string_view prompt, std::string text, bool echo) {
    // The echo puts the prompt and the answer together on one output line. After trimming, the
    // answer "^C" cancels the prompt instead of being returned as text.
    if (echo) print(std::string(prompt) + echoed(text) + "\n");
    if (trim(text) == "^C") return Reply{Reply::Cancel, {}};
    return Reply{Reply::Text, std::move(text)};
}

Reply Console::readLine(std::string_view prompt) {
    // Typed-ahead text answers before the source does. Its whole remaining text, trimmed, becomes
    // one reply.
    if (!m_typed.empty()) {
        Typed typed = std::move(m_typed.front());
        m_typed.pop_front();
        return finish(prompt, trim(typed.text), typed.echo);
    }
    if (interactive()) print(prompt);
    std::optional<std::string> line = takeLine(prompt);
    // At end of input, an interactive terminal gets a newline to finish the prompt line.
    if (!line) {
        if (interactive()) print("\n");
        return Reply{Reply::End, {}};
    }
    // Only non-interactive lines are echoed, since the terminal has already shown what the user
    // typed.
    return finish(prompt, *line, !interactive());
}

Reply Console::readToken(std::string_view prompt) {
    while (!m_typed.empty()) {
        Typed& typed = m_typed.front();
        if (typed.text.empty()) {
            m_typed.pop_front();
            continue;
        }
        const bool echo = typed.echo;
        if (typed.text[0] == ' ' || typed.text[0] == '\t') {
            // A blank typed ahead answers a prompt with Enter, as it does when typed.
            typed.text.erase(0, 1);
            if (typed.text.empty()) m_typed.pop_front();
            return finish(prompt, {}, echo);
        }
        const std::size_t length = tokenLength(typed.text);
        std::string token = typed.text.substr(0, length);
        std::string rest = typed.text.substr(length);
        // The blank right after a token only ends it.
        if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
        if (rest.empty()) m_typed.pop_front();
        else typed.text = std::move(rest);
        return finish(prompt, std::move(token), echo);
    }
    // A token prompt reads a whole line from the source only when nothing is typed ahead.
    return readLine(prompt);
}

void Console::type(std::string text, bool echo) { m_typed.push_back(Typed{std::move(text), echo}); }

// Returns true when the prompt may be asked again: interactively the message is shown and
// typed-ahead text is dropped. From a script the run fails, and false tells the caller to stop.
bool Console::reject(std::string_view message) {
    if (interactive()) {
        print(std::string(message) + "\n");
        m_typed.clear();
        return true;
    }
    fail(message);
    return false;
}

void Console::fail(std::string_view message) {
    print(std::string(message) + "\n");
    if (interactive()) {
        m_typed.clear();
        return;
    }
    // A script failure also goes to standard error with its name:line location. It then ends
    // input: m_ended stops nextInput, and queued and held-back lines are dropped.
    std::cerr << "cadhost: " << location() << ": " << terminalSafe(message) << "\n";
    m_failed = true;
    m_ended = true;
    m_typed.clear();
    m_peeked.reset();
}

}  // namespace cadhost
