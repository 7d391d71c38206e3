// Texts of the computing module: printf-style formatting in the C locale, and keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vo6 {

// vsnprintf in the C locale, whatever locale the host runs in.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The key as the transition and star commands use it: single-byte letters in upper case, every other
// byte (the Chinese characters among them) unchanged.
std::string UpperCaseKey(std::string_view key);

// True when the two texts are equal but for the case of single-byte letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vo6
