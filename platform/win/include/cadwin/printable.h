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

// What is written to the terminal as it is: line breaks and tabs stay, every other control character is
// escaped as above.
std::string terminalSafe(std::string_view text);

}  // namespace cadwin
