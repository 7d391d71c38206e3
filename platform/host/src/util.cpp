/*
 * Small text helpers for the host: ASCII upper-casing, blank trimming, parsing of numbers and
 * points, and wildcard matching of names against comma-separated patterns.
 */
#include <cctype>

#include "cadhost/host.h"
#include "cadwin/numbers.h"

namespace cadhost {

std::string toUpper(std::string text) {
    for (char& c : text) {
        // Only ASCII bytes are changed, so multibyte UTF-8 sequences pass through intact.
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string trim(std::string_view text) {
    // Only spaces and tabs count as blanks; a text made only of blanks gives an empty string.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<double> parseReal(std::string_view text) { return cadwin::parseReal(text); }

std::optional<int> parseInt(std::string_view text) { return cadwin::parseInt(text); }

bool parsePoint(std::string_view text, double result[3]) {
    double values[3] = {0, 0, 0};
    int count = 0;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        // This check runs before parsing, so a fourth part fails even if it is a number. "1,2"
        // gives (1,2,0), "1,2,3,4" gives false, and result is written only on success.
        if (count == 3) return false;
        const std::optional<double> value = parseReal(part);
        if (!value) return false;
        values[count++] = *value;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (count < 2) return false;
    for (int i = 0; i < 3; ++i) result[i] = values[i];
    return true;
}

std::string formatReal(double value) { return cadwin::formatShortest(value); }

namespace {

bool matchesOne(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match: the last '*' is where a mismatch retries from.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    while (n < name.size()) {
        // '?' matches any one character, and letters compare without regard to ASCII case. Tracing
        // "ABC" against "A*C": A matches, and '*' records p=1 and n=1. C then fails against B, so
        // the star swallows B and n becomes 2, and C matches.
        if (p < pattern.size() && (pattern[p] == '?' || upper(pattern[p]) == upper(name[n]))) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars have been skipped, so "AB" matches "AB**".
    return p == pattern.size();
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view patterns) {
    while (true) {
        const auto comma = patterns.find(',');
        // Each comma-separated pattern is trimmed, so "A*, B?" tries "A*" and then "B?".
        if (matchesOne(name, trim(patterns.substr(0, comma)))) return true;
        if (comma == std::string_view::npos) return false;
        patterns.remove_prefix(comma + 1);
    }
}

}  // namespace cadhost
