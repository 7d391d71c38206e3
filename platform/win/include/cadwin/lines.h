// Input lines from outside (a script, the terminal), as cadhost and the dialog programs read them: each
// line is bounded as it is read, so that input without an end of line (a device such as /dev/zero, a file
// of one endless line) is refused once it passes the bound instead of filling memory.
#pragma once

#include <cstddef>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace cadwin {

// The longest line taken, in bytes without its line end: room for a dialog line that pastes all an edit
// takes (32,767 characters of up to three bytes each, or two for an escaped one).
inline constexpr std::size_t kLineLimit = 131072;

struct InputLine {
    std::string text;  // without its line end; of a line too long, its first kLineLimit bytes
    int number = 0;    // its line number, from 1
    bool tooLong = false;
};

// Cuts input into lines as its bytes come. A line ends at LF (CRs before it go too); lines whose first
// character that is not a blank is ';' are comments and are skipped, but counted. A byte-order mark at the
// start of the input is dropped; anywhere else it is kept as the line's.
class LineCutter {
public:
    // Takes the next byte; true when it completes a line, which take() then gives. A line is complete, and
    // too long, as soon as it passes the limit; the rest of it is skipped as it comes.
    bool put(char c);
    // The input has ended: true when a last line without its line end is complete.
    bool end();
    InputLine take();

private:
    bool complete();
    void leaveStart();

    bool m_atStart = true;        // no byte has come but those of a byte-order mark
    std::size_t m_markBytes = 0;  // how many of them
    std::string m_text;
    bool m_started = false;   // a byte of the current line has come
    bool m_skipping = false;  // the rest of a line too long
    InputLine m_line;
    int m_count = 0;
};

// The lines of a stream, read a byte at a time through its buffer: nothing is read past the line given, so
// that a terminal is not waited on for more.
class LineReader {
public:
    explicit LineReader(std::istream& in) : m_in(in) {}
    // The next line, or none at the end of the input.
    std::optional<InputLine> next();

private:
    std::istream& m_in;
    LineCutter m_cutter;
    bool m_ended = false;
};

// What a console says of a line too long to take, quoting its start.
std::string tooLongMessage(const InputLine& line);

// Opens the script at `path` for its lines. A folder, or a file that cannot be opened, gives none: false,
// and `message` says so, naming the path: "cannot read the script PATH: it is a folder" (or the system's
// reason).
bool openScript(std::ifstream& file, const std::string& path, std::string& message);

}  // namespace cadwin
