// The number rule of the dialogs' fields and the host's prompts: a text is a number or not, and a number
// shown reads back as itself.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cadwin/numbers.h"

namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<double> real = cadwin::parseReal(text)) {
        require(std::isfinite(*real), "a real that is not finite");
        const std::optional<double> shortest = cadwin::parseReal(cadwin::formatShortest(*real));
        require(shortest && *shortest == *real, "the shortest form does not read back as the same real");
        require(cadwin::parseReal(cadwin::formatG15(*real)).has_value(), "the %.15g form does not read");
    }
    if (const std::optional<int> whole = cadwin::parseInt(text)) {
        const std::optional<double> real = cadwin::parseReal(text);
        require(real && *real == *whole, "an integer that does not read as the same real");
    }
    return 0;
}
