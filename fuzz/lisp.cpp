// LISP expressions: the reader on the raw bytes (it must end, whatever they hold, the NUL the host refuses
// first included), then read, evaluated with the host's built-in functions and printed as the command line
// does. Each input in a host started afresh.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "cadhost/host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const std::optional<cadhost::LispValue> form = cadhost::readLisp(text, error))
        cadhost::formatLisp(*form);
    cadhost::Host& host = cadhost::host();
    std::istringstream none;
    std::ostringstream out;
    host.start(cadhost::Options{}, std::make_unique<cadhost::StreamInput>(none, false, "<fuzz>"), out);
    host.evaluateLisp(text);
    host.stop();
    return 0;
}
