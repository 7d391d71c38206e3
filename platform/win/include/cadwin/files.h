// Files written whole or not at all: the text goes to a temporary file beside the target, which is renamed
// into place once every byte is written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cadwin {

// The temporary file beside `target`: in the target's folder, its name between `prefix` and `suffix`, the
// name cut so that the whole, and `reserve` bytes more for a writer that makes its own file beside it, stays
// within the longest name the folder takes (a target whose own name is as long as a name can be still gets a
// temporary file that can be made).
std::string TemporaryBeside(const std::string& target, std::string_view prefix, std::string_view suffix,
                            std::size_t reserve = 0);

}  // namespace cadwin
