// cadhost: the stand-in CAD host. Runs a script, or the terminal, against drawings and plug-in modules.
#include <unistd.h>

#include <clocale>
#include <iostream>

#include "cadhost/host.h"
#include "cadhost/printable.h"
#include "cadhostui/windowmode.h"

namespace {

namespace fs = std::filesystem;

// Help text goes to standard output with status 0; after a usage error it goes to standard error
// and the program ends with status 2.
void usage(std::ostream& out) {
    out << "usage: cadhost [--no-load] [--ui=script|window] [--host-folder DIR] [--support DIR]... [SCRIPT]\n"
           "  SCRIPT             read input lines from this file (default: the terminal)\n"
           "  --no-load          do not load the modules of the host folder at start\n"
           "  --ui=MODE          show dialogs as windows, or drive them from the input (script)\n"
           "  --host-folder DIR  the host program folder (default: the folder of this program)\n"
           "  --support DIR      a further folder the host searches for files and modules\n"
           "  --help             this text\n";
}

// Reads the /proc/self/exe link for the running program's path and takes its parent. If the link
// cannot be read, the working folder is used, so the default host folder is then wherever the
// program was started.
fs::path programFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

// Whether `path` is a folder; if not, `why` says what it is instead.
bool isFolder(const fs::path& path, std::string& why) {
    // The error_code overload reports a failure in `why` instead of throwing.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec)
        why = ec.message();
    else if (!fs::is_directory(status))
        why = "it is not a folder";
    // The result is read back from `why`, so the caller must pass it empty.
    return why.empty();
}

}  // namespace

// Exit status: 0 for help, 2 for a bad command line, 1 for an unusable host folder or script,
// otherwise whatever the host's run returns.
int main(int argc, char** argv) {
    // The "C" locale keeps number formatting and parsing the same whatever the user's environment
    // sets, e.g. a point as the decimal sign.
    std::setlocale(LC_ALL, "C");
    cadhost::Options options;
    // The default is set before parsing so that --host-folder can replace it.
    options.hostFolder = programFolder();
    bool autoLoad = true;
    bool uiChosen = false;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-load") {
            autoLoad = false;
        } else if (arg.rfind("--ui=", 0) == 0) {
            options.ui = arg.substr(5);
            uiChosen = true;
            if (options.ui != "script" && options.ui != "window") {
                std::cerr << "cadhost: unknown user interface \""
                          << cadhost::printable(options.ui, cadhost::kQuotedLength) << "\"\n";
                return 2;
            }
        } else if (arg == "--host-folder" || arg == "--support") {
            // An option that needs a folder cannot be the last argument.
            if (i + 1 == argc) {
                std::cerr << "cadhost: " << arg << " needs a folder\n";
                usage(std::cerr);
                return 2;
            }
            (arg == "--host-folder" ? options.hostFolder : options.supportFolders.emplace_back()) = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::cerr << "cadhost: unknown option " << cadhost::printable(arg, cadhost::kQuotedLength)
                      << "\n";
            usage(std::cerr);
            return 2;
        } else if (script.empty()) {
            script = arg;
        } else {
            usage(std::cerr);
            return 2;
        }
    }
    // Without its folder the host would run on without its modules and the files they read.
    if (std::string why; !isFolder(options.hostFolder, why)) {
        std::cerr << "cadhost: cannot use the host folder "
                  << cadhost::printable(options.hostFolder.string(), cadhost::kQuotedPathLength) << ": "
                  << why << "\n";
        return 1;
    }
    std::error_code ec;
    // Made absolute only after the check; a failure here is ignored and leaves the path as it was.
    options.hostFolder = fs::absolute(options.hostFolder, ec);
    const fs::path support = options.hostFolder / "Support";
    // The host folder's Support folder, when it exists, is searched before every --support folder.
    if (fs::is_directory(support, ec)) options.supportFolders.insert(options.supportFolders.begin(), support);

    // A person at a terminal gets windows when there is a display; asked for, windows that cannot open are
    // said so, and the input lines drive the dialogs.
    if (!uiChosen && script.empty() && isatty(STDIN_FILENO) != 0) options.ui = "window";
    // If windows cannot open, the input lines drive the dialogs instead; this is reported only
    // when the user asked for windows, not when the terminal chose them.
    if (options.ui == "window") {
        std::string why;
        if (!cadhostui::openWindows(why)) {
            if (uiChosen) std::cerr << "cadhost: " << why << ": dialogs are driven from the input lines\n";
            options.ui = "script";
        }
    }
    // Read after the fallback, so it reflects whether windows actually opened.
    const bool windows = options.ui == "window";

    std::unique_ptr<cadhost::Input> input;
    // No script: windows, or the terminal stream, interactive when standard input is a terminal. A
    // script: its file, wrapped by the window input in window mode.
    if (script.empty()) {
        if (windows)
            input = cadhostui::windowInput(nullptr);
        else
            input = std::make_unique<cadhost::StreamInput>(std::cin, isatty(STDIN_FILENO) != 0);
    } else {
        auto file = std::make_unique<cadhost::ScriptInput>(script);
        // An unreadable script ends the program with status 1 and the script input's reason.
        if (!file->isOpen()) {
            std::cerr << "cadhost: " << file->why() << "\n";
            return 1;
        }
        input = windows ? cadhostui::windowInput(std::move(file)) : std::move(file);
    }

    // The host is started before any module loads and stopped after run returns.
    cadhost::Host& host = cadhost::host();
    host.start(options, std::move(input), std::cout);
    if (autoLoad) {
        std::vector<fs::path> modules;
        // A folder that cannot be listed yields no modules and no message; only files whose
        // extension is exactly ".arx" are taken.
        for (const fs::directory_entry& entry : fs::directory_iterator(options.hostFolder, ec)) {
            if (entry.path().extension() == ".arx") modules.push_back(entry.path());
        }
        // Sorting makes the load order depend on file names, not on the order the folder is listed
        // in.
        std::sort(modules.begin(), modules.end());
        // The start is quiet: a module that runs host commands while it initialises runs them without
        // their prompts on the command line, as with CMDECHO 0. LOAD at the command line shows them.
        resbuf echo{};
        // CMDECHO is silenced and later restored only if the host knows it; otherwise it is left
        // untouched.
        const bool echoKnown = host.variables().get("CMDECHO", echo) == RTNORM;
        resbuf quiet{};
        quiet.restype = RTSHORT;
        quiet.resval.rint = 0;
        if (echoKnown) host.variables().set("CMDECHO", quiet);
        for (const fs::path& module : modules) {
            std::string error;
            // A module that fails to load is reported, and loading continues with the next one.
            if (host.modules().load(module.string(), error) == nullptr) std::cerr << "cadhost: " << error << "\n";
        }
        if (echoKnown) host.variables().set("CMDECHO", echo);
    }
    const int status = host.run();
    host.stop();
    return status;
}
