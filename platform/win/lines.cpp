#include "cadwin/lines.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cadwin/printable.h"

namespace cadwin {

namespace {

// What editors on Windows start a text in UTF-8 with. It is no character of the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool LineCutter::put(char c) {
    if (m_atStart) {
        if (c == kByteOrderMark[m_markBytes]) {
            m_atStart = ++m_markBytes < kByteOrderMark.size();
            return false;
        }
        leaveStart();
    }
    if (m_skipping) {
        if (c == '\n') m_skipping = false;
        return false;
    }
    if (c == '\n') return complete();
    m_started = true;
    // A CR past the limit may still be the start of a CR LF line end.
    if (m_text.size() < kLineLimit || (m_text.size() == kLineLimit && c == '\r')) {
        m_text.push_back(c);
        return false;
    }
    m_text.resize(kLineLimit);
    m_line = InputLine{std::move(m_text), ++m_count, true};
    m_text.clear();
    m_started = false;
    m_skipping = true;
    return true;
}

// The start of a byte-order mark that does not come whole is the start of the first line.
void LineCutter::leaveStart() {
    m_atStart = false;
    m_text.assign(kByteOrderMark.substr(0, m_markBytes));
    m_started = m_markBytes > 0;
}

bool LineCutter::end() {
    if (m_atStart) leaveStart();
    if (m_skipping) {
        m_skipping = false;
        return false;
    }
    return m_started && complete();
}

bool LineCutter::complete() {
    ++m_count;
    m_started = false;
    while (!m_text.empty() && m_text.back() == '\r') m_text.pop_back();
    const auto first = m_text.find_first_not_of(" \t");
    if (first != std::string::npos && m_text[first] == ';') {
        m_text.clear();
        return false;
    }
    m_line = InputLine{std::move(m_text), m_count, false};
    m_text.clear();
    return true;
}

InputLine LineCutter::take() {
    return std::move(m_line);
}

std::optional<InputLine> LineReader::next() {
    if (m_ended) return std::nullopt;
    if (std::streambuf* buffer = m_in.rdbuf()) {
        for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
            if (m_cutter.put(static_cast<char>(c))) return m_cutter.take();
        }
    }
    m_ended = true;
    if (m_cutter.end()) return m_cutter.take();
    return std::nullopt;
}

std::string tooLongMessage(const InputLine& line) {
    return "The line " + inQuotes(line.text) + " is longer than " + std::to_string(kLineLimit) + " bytes.";
}

bool openScript(std::ifstream& file, const std::string& path, std::string& message) {
    // A folder opens as a file that reads nothing: it would pass for an empty script.
    std::error_code ec;
    const bool folder = std::filesystem::is_directory(path, ec);
    errno = 0;
    if (!folder) file.open(path);
    if (file.is_open()) return true;
    const std::string why = folder       ? "it is a folder"
                            : errno != 0 ? std::strerror(errno)
                                         : "it cannot be read";
    message = "cannot read the script " + printable(path, kQuotedPathLength) + ": " + why;
    return false;
}

}  // namespace cadwin
