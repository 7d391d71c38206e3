#include "cadwin/files.h"

#include <unistd.h>

namespace cadwin {

std::string TemporaryBeside(const std::string& target, std::string_view prefix, std::string_view suffix,
                            std::size_t reserve) {
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string name = target.substr(folder.size());
    const long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t limit = longest > 0 ? static_cast<std::size_t>(longest) : 255;
    const std::size_t added = prefix.size() + suffix.size() + reserve;
    const std::size_t room = limit > added ? limit - added : 0;
    if (name.size() > room) name.resize(room);
    return folder + std::string(prefix) + name + std::string(suffix);
}

}  // namespace cadwin
