/*
 * Formats printf-style text so that numbers always use the C locale, and compares or upper-cases
 * keys on single-byte letters only. Format measures the text, then writes it, with the C locale
 * current for the calling thread throughout. The previous locale is restored afterwards.
 */
#include "Text.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>
#include <optional>
#include <vector>

namespace vo6 {

namespace {

locale_t cLocale() {
    // Created on the first call and then shared by every later call.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string Format(const char* format, ...) {
    // uselocale changes only this thread's locale, so "%0.4lf" of 2.5 gives "2.5000" with a dot.
    const locale_t previous = uselocale(cLocale());
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf consumes its va_list, so the second pass needs this copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    // A length of zero, or a negative one from a formatting error, yields the empty string.
    if (length > 0) {
        // The extra byte holds the terminating NUL that vsnprintf writes; assign leaves it out.
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    uselocale(previous);
    return text;
}

std::string UpperCaseKey(std::string_view key) {
    std::string upper(key);
    for (char& c : upper) c = asciiUpper(c);
    return upper;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Bytes are compared one by one, so multibyte characters must match exactly.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
    return true;
}

}  // namespace vo6
