// Resource scripts as cadrc reads them: every script is compiled or refused with a CompileError (file,
// line, message); anything else escaping is a fault.
#include <cstdint>
#include <string>

#include "script.h"
#include "source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const cadrc::Source source(text, "fuzz.rc", {FUZZ_RC_INCLUDE_DIR});
        cadrc::parseScript(source.tokens(), FUZZ_RC_INCLUDE_DIR);
    } catch (const cadrc::CompileError&) {
    }
    return 0;
}
