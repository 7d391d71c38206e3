// Texts from files and from the user, as messages, listings and transcripts show them: nothing in them can
// act on a terminal, and nothing is so long that the message around it is lost.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cadwin {

// Quotes and backslashes escaped with a backslash, control characters as \n, \t, \r or \xHH (those of
// Latin-1's upper half as \u00HH); cut after `limit` bytes of the text, which then ends in "...".
std::string printable(std::string_view text, std::size_t limit = std::string_view::npos);

// The length in bytes of the control character that starts text[at]: C0 and DEL (one byte) or C1, U+0080
// to U+009F (two bytes of UTF-8); 0 for any other character. Bytes 0x80 to 0x9F that continue another
// character (most Chinese characters have one) are no control characters.
std::size_t controlCharacterLength(std::string_view text, std::size_t at);

// What a message quotes of a line or a name: the first 80 bytes; of a path, enough to know any path by.
inline constexpr std::size_t kQuotedLength = 80;
inline constexpr std::size_t kQuotedPathLength = 4096;

// A line or a name as a message quotes it: in double quotes, printable, and cut after kQuotedLength bytes.
std::string inQuotes(std::string_view text);

// A line as the transcript echoes it after its prompt: whole, its control characters escaped as above, its
// quotes and backslashes as they were typed.
std::string echoed(std::string_view line);

// What is written to the terminal as it is: line breaks and tabs stay, every other control character is
// escaped as above.
std::string terminalSafe(std::string_view text);

}  // namespace cadwin
