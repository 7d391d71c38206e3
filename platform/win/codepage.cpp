#include "cadwin/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace cadwin {

namespace {

// The length of the UTF-8 sequence that starts with this byte; 1 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

std::optional<std::string> toCodePage936(std::string_view utf8) {
    const iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    char buffer[256];
    std::size_t at = 0;
    while (at < utf8.size()) {
        char* in = const_cast<char*>(utf8.data() + at);
        std::size_t inLeft = utf8.size() - at;
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const bool stopped = iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1);
        const int error = stopped ? errno : 0;
        out.append(buffer, outPtr);
        at = utf8.size() - inLeft;
        if (!stopped || error == E2BIG) continue;
        // Not convertible here: one '?' for the character, and on after it.
        out += '?';
        at += std::min(sequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::optional<std::string> toTextFile936(std::string_view utf8) {
    const std::optional<std::string> encoded = toCodePage936(utf8);
    if (!encoded) return std::nullopt;
    // A line feed byte never occurs inside a double-byte character of code page 936.
    std::string text;
    text.reserve(encoded->size() + encoded->size() / 16);
    for (const char c : *encoded) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

}  // namespace cadwin
