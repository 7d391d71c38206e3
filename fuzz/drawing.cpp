// Drawing files as OPEN and INSERT read them: every input ends in a drawing or a reason. A drawing that was
// read has its extents and can be saved, and what is saved reads back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cadhost/dxf.h"

namespace {

[[noreturn]] void fault(const char* what, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", what, why.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const cadhost::dxf::ReadResult read = cadhost::dxf::readText(text);
    if (!read.drawing) {
        if (read.error.empty()) fault("a file was refused", "without a reason");
        return 0;
    }
    read.drawing->extents();
    std::string error;
    const std::optional<std::string> written = cadhost::dxf::writeText(*read.drawing, error);
    if (!written) fault("a drawing that was read cannot be saved", error);
    const cadhost::dxf::ReadResult again = cadhost::dxf::readText(*written);
    if (!again.drawing) fault("a saved drawing does not read back", again.error);
    return 0;
}
