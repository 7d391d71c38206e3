// The suite's text files: code page 936 (GBK) with every line ending in CR LF, written from the program's
// own UTF-8; and UTF-8 made well-formed, for texts that come from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cadwin {

// The bytes of a text file: code page 936, every line feed written as CR LF. A character that code page 936
// does not have (or a byte that is not UTF-8) becomes '?', so that one odd character does not cost the
// whole text. Nothing when the system cannot convert to code page 936 at all.
std::optional<std::string> toTextFile936(std::string_view utf8);

// UTF-8 as it must be: each byte that starts no well-formed character (a stray continuation byte, a cut or
// overlong sequence, a surrogate, beyond U+10FFFF) becomes U+FFFD.
std::string validUtf8(std::string_view text);

}  // namespace cadwin
