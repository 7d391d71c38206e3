/*
 * Parses numbers as the user types them and formats them for display, all without regard to the
 * user's locale. Parsing first checks the text's decimal form by hand and then converts it with
 * from_chars. Formatting uses to_chars, and the g15 and shortest forms fall back on each other.
 * formatC instead switches the thread to the C locale around vsnprintf.
 */
#include "cadwin/numbers.h"

#include <locale.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace cadwin {

namespace {

// Strips blanks, as isspace counts them, from both ends; an all-blank text becomes empty, which
// both parsers refuse.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the decimal form; from_chars alone would also take "inf", "nan" and hexadecimal.
bool isDecimal(std::string_view text) {
    // For example, "5.", ".5" and "-1e+3" pass, while ".", "1e" and "e5" fail.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // At least one digit is needed before or after the point, so "." and "-" stop here.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        // An exponent needs a digit: "1e" and "1e+" fail.
        if (exponentDigits == 0) return false;
    }
    return i == text.size();
}

}  // namespace

std::optional<double> parseReal(std::string_view text) {
    text = trimBlanks(text);
    if (!isDecimal(text)) return std::nullopt;
    // from_chars refuses a leading '+', so it is dropped once the form check has allowed it.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value past double's range, such as "1e400", comes back as result_out_of_range and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> parseInt(std::string_view text) {
    text = trimBlanks(text);
    // from_chars takes '-' but not '+': the '+' is dropped here, and "+-5", which would then read
    // as -5, is refused.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int value = 0;
    // A value out of int's range, such as "2147483648", gives result_out_of_range; trailing text
    // such as "12a" leaves end short of the text's end.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string formatG15(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    // Fifteen digits of the very largest doubles round past the largest one, a text that would not read
    // back: those are shown with all the digits they need.
    if (std::isfinite(value) && !parseReal(text)) return formatShortest(value);
    // Infinities and NaN skip the read-back check and keep to_chars' spelling, which parseReal
    // would refuse.
    return text;
}

std::string formatShortest(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : formatG15(value);
}

std::string formatC(const char* format, ...) {
    // The thread's locale is switched for the call only; the process's own stays as the user set it.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // A first pass without a buffer measures the text. It uses a copy because a va_list that has
    // been read cannot be read again.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    // An encoding error (a negative length) or an empty result both give the empty text.
    if (length > 0) {
        // The extra byte holds the NUL that vsnprintf writes.
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    uselocale(previous);
    return text;
}

}  // namespace cadwin
