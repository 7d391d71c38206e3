// Texts of the computing module: printf-style formatting in the C locale, and the bytes of the files the
// module writes (code page 936, lines ending in CR LF).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vo6 {

// vsnprintf in the C locale, whatever locale the host runs in.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A UTF-8 text as the module's text files hold it: code page 936, every line feed written as CR LF.
// A character that code page 936 does not have (or a byte that is not UTF-8) becomes '?', so that one odd
// character in a path or label does not cost the whole line. Nothing when the system cannot convert to
// code page 936 at all.
std::optional<std::string> ToFileText(std::string_view utf8);

// The key as the transition and star commands use it: single-byte letters in upper case, every other
// byte (the Chinese characters among them) unchanged.
std::string UpperCaseKey(std::string_view key);

// True when the two texts are equal but for the case of single-byte letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vo6
