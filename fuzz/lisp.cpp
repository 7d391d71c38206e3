// LISP expressions as the command line evaluates them: read, evaluated with the host's built-in functions,
// printed. Each input in a host started afresh.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "cadhost/host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cadhost::Host& host = cadhost::host();
    std::istringstream none;
    std::ostringstream out;
    host.start(cadhost::Options{}, std::make_unique<cadhost::StreamInput>(none, false, "<fuzz>"), out);
    host.evaluateLisp(std::string(reinterpret_cast<const char*>(data), size));
    host.stop();
    return 0;
}
