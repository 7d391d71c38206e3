// Numbers as the user types them and as the suite shows them, always in the C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cadwin {

// A real: the whole text, blanks around it allowed, is an optional sign, digits with an optional point
// (at least one digit), and an optional exponent; the value must be finite. "inf", "nan" and hexadecimal
// are not numbers.
std::optional<double> parseReal(std::string_view text);

// An integer: an optional sign and digits, blanks around allowed, within int.
std::optional<int> parseInt(std::string_view text);

// "%.15g" in the C locale; for the few largest doubles, whose 15 digits round past the largest, the
// shortest text that reads back.
std::string formatG15(double value);

// The shortest text that reads back as the same double, in the C locale.
std::string formatShortest(double value);

// printf's formatting in the C locale, whatever the process's locale: a message that quotes a number reads
// the same for every user.
std::string formatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace cadwin
