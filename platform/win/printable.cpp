#include "cadwin/printable.h"

#include <cstdio>

namespace cadwin {

std::size_t controlCharacterLength(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c == 0x7F) return 1;
    if (c == 0xC2 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x80 && next <= 0x9F) return 2;
    }
    return 0;
}

namespace {

// The escape of the control character at text[at] and how many bytes it takes; nothing for any other
// character.
std::size_t controlEscape(std::string_view text, std::size_t at, std::string& escape) {
    const std::size_t length = controlCharacterLength(text, at);
    if (length == 0) return 0;
    // A C1 character is shown by its code point, which is the second byte of its UTF-8.
    const auto code = static_cast<unsigned char>(text[at + length - 1]);
    if (code == '\n' || code == '\t' || code == '\r') {
        escape = code == '\n' ? "\\n" : code == '\t' ? "\\t" : "\\r";
        return length;
    }
    char buffer[8];
    if (length == 1)
        std::snprintf(buffer, sizeof buffer, "\\x%02X", code);
    else
        std::snprintf(buffer, sizeof buffer, "\\u%04X", code);
    escape = buffer;
    return length;
}

// The text with every control character escaped but those `kept`, and with quotes and backslashes escaped
// when it is `quoted`.
std::string escaped(std::string_view text, std::string_view kept, bool quoted) {
    std::string out;
    out.reserve(text.size() + 8);
    std::string escape;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted && (c == '"' || c == '\\')) out += '\\';
        const std::size_t length =
            kept.find(c) != std::string_view::npos ? 0 : controlEscape(text, i, escape);
        if (length == 0) {
            out += c;
            continue;
        }
        out += escape;
        i += length - 1;
    }
    return out;
}

// At most the first `limit` bytes of the text: a character of UTF-8 that the cut would split goes whole.
std::string_view cutAt(std::string_view text, std::size_t limit) {
    while (limit > 0 && limit < text.size() && (static_cast<unsigned char>(text[limit]) & 0xC0) == 0x80)
        --limit;
    return text.substr(0, limit);
}

}  // namespace

std::string printable(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return escaped(text, {}, true);
    return escaped(cutAt(text, limit), {}, true) + "...";
}

std::string inQuotes(std::string_view text) {
    return "\"" + printable(text, kQuotedLength) + "\"";
}

std::string echoed(std::string_view line) {
    return escaped(line, {}, false);
}

std::string terminalSafe(std::string_view text) {
    return escaped(text, "\n\t", false);
}

}  // namespace cadwin
