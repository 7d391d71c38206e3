#include "Text.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <vector>

namespace vo6 {

namespace {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The length of the UTF-8 sequence that starts with this byte; 1 for a byte that starts none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// UTF-8 to code page 936; nothing when the C library has no converter for it.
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

std::string Format(const char* format, ...) {
    const locale_t previous = uselocale(cLocale());
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    uselocale(previous);
    return text;
}

std::optional<std::string> ToFileText(std::string_view utf8) {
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

std::string UpperCaseKey(std::string_view key) {
    std::string upper(key);
    for (char& c : upper) c = asciiUpper(c);
    return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
    return true;
}

}  // namespace vo6
