#include "codepage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include "cadwin/codepage.h"

namespace cadhost::dxf {

namespace {

bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

// The code point that starts text[at] and its length in bytes; an invalid sequence is one byte long and
// gives nothing.
std::pair<std::optional<char32_t>, std::size_t> decodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) return {std::nullopt, 1};
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {std::nullopt, 1};
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    return {c, length};
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "\U+XXXX" escapes of characters outside a file's code page, turned back into the characters.
std::string decodeEscapes(std::string text) {
    if (text.find("\\U+") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\\U+") == 0 && i + 7 <= text.size()) {
            char32_t c = 0;
            bool ok = true;
            for (std::size_t k = i + 3; k < i + 7; ++k) {
                const int digit = hexDigit(text[k]);
                ok = ok && digit >= 0;
                c = c * 16 + static_cast<char32_t>(digit < 0 ? 0 : digit);
            }
            if (ok) {
                // A NUL would end the text where it is handed on; half a surrogate pair is no character.
                appendUtf8(out, c == 0 || (c >= 0xD800 && c <= 0xDFFF) ? kReplacement : c);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

std::optional<std::string> iconvName(std::string_view dwgCodePage, std::string_view acadVersion) {
    // Files of AC1021 (2007) and later are UTF-8 whatever their code page says.
    if (acadVersion.size() == 6 && acadVersion.substr(0, 2) == "AC" && acadVersion >= "AC1021")
        return "UTF-8";
    if (dwgCodePage.empty()) return "CP1252";  // what a drawing without a code page is taken to be
    std::string page;
    for (const char c : dwgCodePage) page += static_cast<char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
    if (page == "UTF-8" || page == "UTF8") return "UTF-8";
    // ANSI_936, DOS850: a Windows or DOS code page by its number.
    for (const std::string_view prefix : {"ANSI_", "DOS"}) {
        const std::string_view number = std::string_view(page).substr(std::min(page.size(), prefix.size()));
        const bool digits = !number.empty() && number.size() <= 5 &&
                            number.find_first_not_of("0123456789") == std::string_view::npos;
        if (page.rfind(prefix, 0) == 0 && digits) return "CP" + std::string(number);
    }
    return std::nullopt;
}

Transcoder::Transcoder(const std::string& codePage, Direction direction)
    : m_direction(direction), m_iconv(reinterpret_cast<iconv_t>(-1)) {
    if (codePage == "UTF-8") {
        m_identity = true;
        return;
    }
    m_iconv =
        direction == ToUtf8 ? iconv_open("UTF-8", codePage.c_str()) : iconv_open(codePage.c_str(), "UTF-8");
}

Transcoder::~Transcoder() {
    if (m_iconv != reinterpret_cast<iconv_t>(-1)) iconv_close(m_iconv);
}

std::string Transcoder::convert(std::string_view text) {
    return m_direction == ToUtf8 ? toUtf8(text) : fromUtf8(text);
}

// Runs iconv over a text; where it stops at something it cannot convert, unconvertible appends what stands
// for it and says how many bytes it stood for.
std::string Transcoder::run(
    std::string_view text,
    const std::function<std::size_t(std::size_t at, std::string& out)>& unconvertible) {
    std::string out;
    out.reserve(text.size() * 3 / 2 + 8);
    iconv(m_iconv, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(m_iconv, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        const std::size_t skipped =
            std::min(inLeft, unconvertible(static_cast<std::size_t>(in - text.data()), out));
        in += skipped;
        inLeft -= skipped;
        iconv(m_iconv, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::string Transcoder::toUtf8(std::string_view text) {
    if (isAscii(text)) return decodeEscapes(std::string(text));
    if (m_identity) return decodeEscapes(cadwin::validUtf8(text));
    // A byte sequence the code page does not know, or one cut off at the end.
    return decodeEscapes(run(text, [](std::size_t, std::string& out) {
        appendUtf8(out, kReplacement);
        return std::size_t{1};
    }));
}

std::string Transcoder::fromUtf8(std::string_view text) {
    if (m_identity || isAscii(text)) return std::string(text);
    // A character the code page lacks goes as the drawing files' escape; a byte that is not UTF-8 at all (it
    // cannot come from the user's typing) as a question mark.
    return run(text, [&](std::size_t at, std::string& out) {
        const auto [c, length] = decodeUtf8(text, at);
        if (c && *c <= 0xFFFF) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(*c));
            out += escape;
        } else {
            out += '?';
        }
        return length;
    });
}

}  // namespace cadhost::dxf
