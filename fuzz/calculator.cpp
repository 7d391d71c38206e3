// A calculator program driven by a script of @ lines, as UI_SCRIPT runs it: the program's application object
// with its dialogs, the type list, the rows and their checks, the formulas, the help pages and the About
// box. Each input is the whole script of one run; a run ends with every window it opened closed.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cadui/afx.h"
#include "cadui/script.h"
#include "cadui/window.h"

namespace {

namespace fs = std::filesystem;

// The script of the run, in a file of the process's own as UI_SCRIPT names one.
const fs::path& scriptPath() {
    static const fs::path path = [] {
        const fs::path made =
            fs::temp_directory_path() / ("calculator-fuzz-" + std::to_string(::getpid()) + ".scr");
        std::atexit([] {
            std::error_code ignored;
            fs::remove(fs::temp_directory_path() / ("calculator-fuzz-" + std::to_string(::getpid()) + ".scr"),
                       ignored);
        });
        return made;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(scriptPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream transcript, errors;
    cadui::runProgramScript(AfxGetApp()->m_pszExeName, scriptPath().string(), transcript, errors);
    // The program has ended: every dialog it showed has gone with it.
    if (!cadui::topLevelWindows().empty()) {
        std::fprintf(stderr, "the program ended with %zu windows open\n", cadui::topLevelWindows().size());
        std::abort();
    }
    return 0;
}
