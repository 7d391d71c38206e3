/*
 * Splits a DXF text into groups and checks each group as it reads it. next takes a code line and
 * then a value line through takeLine. It parses the code, picks the value type that the code's
 * range calls for, and validates the value. At the first fault, fail records a message with the
 * line number and moves the position to the end, so every later call returns false. Tags point
 * into the caller's text, so that text must outlive them.
 */
#include "tags.h"

#include <charconv>
#include <cstring>

#include "cadhost/printable.h"
#include "cadwin/numbers.h"

namespace cadhost::dxf {

namespace {

enum class ValueType { Text, Real, Integer };

// The type of value each group code carries, as the format defines its ranges; codes the format leaves
// unassigned below 1072 carry text.
ValueType valueType(int code) {
    // Both ends are inclusive: code 59 is Real and code 60 is Integer.
    const auto in = [code](int first, int last) { return code >= first && code <= last; };
    if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059)) return ValueType::Real;
    if (in(60, 79) || in(90, 99) || in(160, 179) || in(270, 299) || in(370, 389) || in(400, 409) ||
        in(420, 429) || in(440, 459) || in(1060, 1071)) {
        return ValueType::Integer;
    }
    // Every code outside these ranges is text, including 0 to 9, 80 to 89 and 100 to 109.
    return ValueType::Text;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool isInteger(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a minus sign but not a plus, so a plus is dropped first: "+12" reads as
    // 12, and a lone "+" becomes empty and fails below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be consumed: "12.5" stops at the '.' and fails, and a value
    // beyond long long gives an error.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A value quoted in a message: short, and nothing that could upset a terminal.
std::string quoted(std::string_view value) {
    return "\"" + printable(value, 40) + "\"";
}

}  // namespace

TagReader::TagReader(std::string_view text) : m_text(text) {
    // A byte-order mark some writers put first.
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
}

// Gives the next line without its '\n' or a trailing '\r', so both LF and CRLF files read the
// same. A last line with no newline is still returned. m_line counts the lines taken, so after the
// first call it is 1.
bool TagReader::takeLine(std::string_view& line) {
    if (m_pos >= m_text.size()) return false;
    const char* start = m_text.data() + m_pos;
    const void* newline = std::memchr(start, '\n', m_text.size() - m_pos);
    const std::size_t length =
        newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - start) : m_text.size() - m_pos;
    line = std::string_view(start, length);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    m_pos += length + (newline ? 1 : 0);
    ++m_line;
    return true;
}

bool TagReader::fail(std::size_t line, std::string message) {
    m_error = "line " + std::to_string(line) + ": " + std::move(message);
    // Jumping to the end makes takeLine return false as well; next also checks m_error first, so a
    // failed reader stays failed.
    m_pos = m_text.size();
    return false;
}

bool TagReader::next(Tag& tag) {
    if (!m_error.empty()) return false;
    std::string_view codeLine;
    if (!takeLine(codeLine)) return false;
    // The code's line is kept for the tag and for code errors, while value errors below report
    // m_line, the value's own line.
    const std::size_t line = m_line;
    const std::string_view codeText = trimmed(codeLine);
    int code = -1;
    const auto [end, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    // from_chars fails on an empty range, and trailing junk such as "10x" leaves end short of the
    // text's end.
    if (codeText.empty() || error != std::errc() || end != codeText.data() + codeText.size()) {
        return fail(line, "a group code must be a number, not " + quoted(codeLine));
    }
    // 1071 is the highest code valueType assigns a range to.
    if (code < 0 || code > 1071) return fail(line, "there is no group code " + std::to_string(code));
    std::string_view value;
    // A code line that is the last line of the text means the file was truncated.
    if (!takeLine(value)) {
        return fail(line, "the file ends after group code " + std::to_string(code) +
                              ", before its value: it is cut short.");
    }
    switch (valueType(code)) {
        case ValueType::Real:
            if (!cadwin::parseReal(value)) {
                return fail(m_line, "group code " + std::to_string(code) + " needs a finite number, not " +
                                        quoted(value));
            }
            break;
        case ValueType::Integer:
            if (!isInteger(value)) {
                return fail(m_line, "group code " + std::to_string(code) + " needs a whole number, not " +
                                        quoted(value));
            }
            break;
        case ValueType::Text:
            break;
    }
    // The tag is filled only on success, so after a false return the caller's tag keeps its
    // previous contents.
    tag.code = code;
    tag.value = value;
    tag.line = line;
    return true;
}

}  // namespace cadhost::dxf
