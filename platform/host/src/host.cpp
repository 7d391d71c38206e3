/*
 * Runs the host's session. Host::get hands out the single host. start resets the console,
 * commands, variables and selection sets, runs the start hooks and opens a new drawing; run then
 * reads command lines until input ends or m_quit is set. executeLine routes each line by its first
 * character to the dialog handler, to Lisp, to symbol printing or to runCommand, which chooses
 * between the modules' commands and the host's own. Variables live in SystemVariables and shell
 * commands in HostCommands, both rebuilt on every start, and initget state set by setInitGet lasts
 * only until the next takeInitGet.
 */
#include <climits>
#include <cstdlib>
#include <cstring>

#include "cadhost/database.h"
#include "cadhost/host.h"

namespace cadhost {

namespace {

// The optional argument of a shell command: only what was typed on the same line, so that a script line
// without it does not take the next line as its answer.
std::string restOfLine(CommandInput& input) {
    // When no typed text is pending on the console, the command takes no argument instead of
    // prompting.
    if (!host().console().hasTyped()) return {};
    return input.text("", true).value_or("");
}

std::string folderWithSlash(const fs::path& folder) {
    std::string text = folder.string();
    // A trailing slash is added unless one is already there, so "/work" becomes "/work/" and
    // DWGPREFIX can be joined directly with a file name.
    if (text.empty() || text.back() != '/') text.push_back('/');
    return text;
}

resbuf shortValue(short value) {
    // Value-initialized, so every field other than the two set below starts zeroed.
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    return rb;
}

// Returns a malloc'd copy with its terminating zero; the receiver frees it, as setVariable does
// for values read back.
char* copyText(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// A variable's value as SETVAR shows it and as it is typed.
std::string valueText(const resbuf& value) {
    // Any type other than RTSHORT and RTREAL is read as text.
    switch (value.restype) {
        case RTSHORT: return std::to_string(value.resval.rint);
        case RTREAL: return formatReal(value.resval.rreal);
        default: return value.resval.rstring;
    }
}

// A typed value as a variable of the given type holds it (a text pointing into the typed one); nothing
// when it cannot hold it.
std::optional<resbuf> typedValue(short type, const std::string& text) {
    resbuf value{};
    value.restype = type;
    if (type == RTSHORT) {
        const std::optional<int> integer = parseInt(text);
        // Values outside the range of short are refused: "40000" parses as an int but exceeds
        // 32767.
        if (!integer || *integer < SHRT_MIN || *integer > SHRT_MAX) return std::nullopt;
        value.resval.rint = static_cast<short>(*integer);
    } else if (type == RTREAL) {
        const std::optional<double> real = parseReal(text);
        if (!real) return std::nullopt;
        value.resval.rreal = *real;
    } else {
        // The value borrows text's characters, so text must outlive every use of the value.
        value.resval.rstring = const_cast<char*>(text.c_str());
    }
    return value;
}

int setVariable(SystemVariables& variables, CommandInput& input) {
    // The check returns an empty string to accept. An empty name passes the check and ends the
    // command below. A known but read-only name and an unknown name each get their own message.
    const std::optional<std::string> given = input.ask("Enter variable name: ", [&](const std::string& n) {
        if (n.empty() || variables.settable(n)) return std::string();
        if (variables.has(n)) return printable(toUpper(n), kQuotedLength) + " is read-only.";
        return "Unknown variable " + inQuotes(toUpper(n)) + ".";
    });
    if (!given || given->empty()) return input.stopped();
    const std::string name = toUpper(*given);
    resbuf current{};
    // Reading fails when no drawing is current (see ofDrawing in registerVariables), which is why
    // that message is given.
    if (variables.get(name, current) != RTNORM) {
        input.cannot("No drawing is open: NEW or OPEN one first.");
        return RTERROR;
    }
    const std::string shown = valueText(current);
    // get hands out text values as malloc'd copies; the shown string is made first, then the copy
    // is released.
    if (current.restype == RTSTR) std::free(current.resval.rstring);
    // The new value is parsed as the type of the current value.
    const short type = current.restype;
    const std::optional<std::string> answer =
        input.ask("Enter new value for " + name + " <" + shown + ">: ", [type](const std::string& a) {
            if (a.empty() || typedValue(type, a)) return std::string();
            return (type == RTSHORT ? "Requires an integer from -32768 to 32767: " : "Requires a number: ") +
                   printable(a, kQuotedLength);
        });
    if (!answer) return input.stopped();
    // An empty answer keeps the current value.
    if (answer->empty()) return RTNORM;
    // The answer already passed the check above, so typedValue yields a value here; its text
    // points into *answer, which lives through the set call.
    if (variables.set(name, *typedValue(type, *answer)) != RTNORM) {
        input.cannot("Cannot set " + name + " to " + inQuotes(*answer) + ".");
        return RTREJ;
    }
    return RTNORM;
}

std::vector<Host::StartHook>& startHooks() {
    // Allocated on first use and never freed, so hooks added from other static initializers land
    // in a vector that already exists and still exists during static destruction.
    static auto* hooks = new std::vector<Host::StartHook>;
    return *hooks;
}

}  // namespace

// A hook runs at every later start; if the host is already running, it also runs once now.
void Host::addStartHook(StartHook hook) {
    startHooks().push_back(hook);
    if (get().m_running) hook(get());
}

Host& Host::get() {
    // Never destroyed: modules still mapped at exit reach the host from their static destructors.
    static Host* instance = new Host;
    return *instance;
}

void Host::start(const Options& options, std::unique_ptr<Input> input, std::ostream& out) {
    // Starting again first stops the running session, which closes its drawings and unloads its
    // modules.
    if (m_running) stop();
    m_options = options;
    m_console = std::make_unique<Console>(out);
    m_console->setInput(std::move(input));
    // Commands and variables are rebuilt and registered before the hooks run, so the hooks see the
    // full set; the first drawing is created only after every hook has run.
    m_hostCommands = HostCommands{};
    m_variables = SystemVariables{};
    registerShellCommands();
    registerVariables();
    m_calls.clear();
    m_selections = SelectionSets{};
    m_initGetFlags = 0;
    m_initGetKeywords.clear();
    m_quit = false;
    m_running = true;
    for (const StartHook& hook : startHooks()) hook(*this);
    m_documents.newDocument();
}

void Host::stop() {
    // Drawings are closed before modules are unloaded.
    if (!m_running) return;
    m_documents.closeAll();
    m_modules.unloadAll();
    m_running = false;
}

int Host::run() {
    m_quit = false;
    while (!m_quit) {
        // A queued line of the current drawing is typed ahead of each prompt, so the read below
        // takes it before any user input.
        runQueuedOnce();
        // The flag is true only while the command prompt waits for input.
        m_waitingForCommand = true;
        const Reply reply = console().readToken("Command: ");
        m_waitingForCommand = false;
        if (reply.isEnd()) break;
        if (reply.isCancel()) {
            console().print("*Cancel*\n");
            continue;
        }
        executeLine(reply.text);
    }
    // The exit status is 1 once the console has recorded a failure, and 0 otherwise.
    return console().failed() ? 1 : 0;
}

bool Host::runQueuedOnce() {
    Document* doc = m_documents.current();
    // Only one queued line is fed, and only when no typed text is pending, so a command's own
    // typed arguments are not overtaken; the line is then removed from the front of the queue.
    if (console().hasTyped() || doc == nullptr || doc->commandQueue.empty()) return false;
    console().type(doc->commandQueue.front(), true);
    doc->commandQueue.erase(doc->commandQueue.begin());
    return true;
}

void Host::runQueued() {
    // Keeps going while a queued line was fed or typed text remains, and stops at the first reply
    // that is not text.
    while (runQueuedOnce() || console().hasTyped()) {
        const Reply reply = console().readToken("Command: ");
        if (!reply.isText()) break;
        executeLine(reply.text);
    }
}

void Host::executeLine(const std::string& line) {
    const std::string text = trim(line);
    if (text.empty()) return;
    if (text == "^C") {
        console().print("*Cancel*\n");
        return;
    }
    if (text[0] == '@') {
        // Lines starting with '@' go to the dialog handler; if there is none, or it does not take
        // the line, the console records a failure.
        if (m_dialogLines && m_dialogLines(text)) return;
        console().fail("No dialog is shown to take \"" + printable(text, kQuotedLength) + "\".");
        return;
    }
    if (text[0] == '(') {
        evaluateLisp(text);
        return;
    }
    if (text[0] == '!') {
        printSymbol(text.substr(1));
        return;
    }
    // The word up to the first blank or tab names the command, and the rest is typed ahead for its
    // prompts: "OPEN plan.dwg" runs OPEN, whose prompt then reads "plan.dwg".
    const auto blank = text.find_first_of(" \t");
    const std::string name = text.substr(0, blank);
    if (blank != std::string::npos) console().type(trim(text.substr(blank)), false);
    CommandInput input;
    runCommand(name, input, true);
    // Leftover typed text is dropped so it cannot answer the next command.
    console().clearTyped();
}

int Host::runCommand(const std::string& name, CommandInput& input, bool atCommandLine) {
    const Command* command = m_commandStack.lookup(name);
    bool needsDrawing = true;
    // find also reports, through needsDrawing, whether the host command needs a current drawing.
    const HostCommandFn* hostCommand = m_hostCommands.find(name, needsDrawing);
    // At the command line the modules' commands come first; a module's own host-command calls reach the
    // host's commands.
    if (command != nullptr && (atCommandLine || hostCommand == nullptr)) {
        // A module's command always needs a current drawing.
        if (m_documents.current() == nullptr) {
            console().fail("No drawing is open: NEW or OPEN one first.");
            return RTERROR;
        }
        command->function();
        return RTNORM;
    }
    if (hostCommand == nullptr) {
        const std::string message = "Unknown command \"" + printable(toUpper(name), kQuotedLength) + "\".";
        // At the command line the failure is recorded on the console; a module's call only prints
        // the message and gets RTERROR.
        if (atCommandLine) console().fail(message);
        else console().print(message + "\n");
        return RTERROR;
    }
    if (needsDrawing && m_documents.current() == nullptr) {
        // A module's call is refused, not the line that led to it: the module says what it makes of that.
        const std::string message = "No drawing is open: NEW or OPEN one first.";
        if (atCommandLine) console().fail(message);
        else console().print(message + "\n");
        return RTERROR;
    }
    return (*hostCommand)(input);
}

void Host::alert(const std::string& text) {
    if (m_alert) m_alert(text);
    else console().print("[alert] " + text + "\n");
}

int Host::takeInitGet(std::string* keywords) {
    // Returns the pending flags and keywords and clears both, so each setInitGet applies to one
    // input request only.
    const int flags = m_initGetFlags;
    if (keywords != nullptr) *keywords = m_initGetKeywords;
    m_initGetFlags = 0;
    m_initGetKeywords.clear();
    return flags;
}

void Host::setInitGet(int flags, std::string keywords) {
    m_initGetFlags = flags;
    m_initGetKeywords = std::move(keywords);
}

std::optional<fs::path> Host::findFile(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path given(name);
    // A name with a folder is looked up only at that path, and its absolute, normalized form is
    // returned.
    if (given.has_parent_path()) {
        if (fs::is_regular_file(given, ec)) return fs::absolute(given, ec).lexically_normal();
        return std::nullopt;
    }
    // Otherwise the folders are searched in this order: the host folder, the support folders, then
    // the folder of the current drawing if that drawing has a file name. Empty entries are
    // skipped.
    std::vector<fs::path> folders{m_options.hostFolder};
    folders.insert(folders.end(), m_options.supportFolders.begin(), m_options.supportFolders.end());
    if (const Document* doc = m_documents.current(); doc != nullptr && doc->isNamed()) {
        folders.push_back(fs::path(doc->fileName()).parent_path());
    }
    for (const fs::path& folder : folders) {
        if (folder.empty()) continue;
        const fs::path candidate = folder / given;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    // File names on the suite's home platform ignore case; so does the search.
    const std::string wanted = toUpper(name);
    // The second pass runs only after exact names have failed in every folder: "Menu.LSP" then
    // finds "menu.lsp" in the first folder, in the same order, that holds it.
    for (const fs::path& folder : folders) {
        if (folder.empty() || !fs::is_directory(folder, ec)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
            if (entry.is_regular_file(ec) && toUpper(entry.path().filename().string()) == wanted) {
                return entry.path();
            }
        }
    }
    return std::nullopt;
}

void Host::registerVariables() {
    m_variables.define("OSMODE", shortValue(4133));
    m_variables.define("BLIPMODE", shortValue(0));
    m_variables.define("CMDECHO", shortValue(1));
    m_variables.define("FILEDIA", shortValue(1));
    // What the user has agreed to beforehand: from 2 on, SAVEAS replaces a file without asking. It belongs
    // to the session, not to a drawing.
    m_variables.define("EXPERT", shortValue(0));
    // The variables that tell of the current drawing, and fail while there is none.
    const auto ofDrawing = [this](std::function<void(const Document&, resbuf&)> read) {
        return [this, read](resbuf& result) {
            const Document* doc = m_documents.current();
            if (doc != nullptr) read(*doc, result);
            return doc != nullptr;
        };
    };
    const auto text = [](resbuf& result, const std::string& value) {
        // Text values are malloc'd copies that the reader's caller must free.
        result.restype = RTSTR;
        result.resval.rstring = copyText(value);
    };
    m_variables.define(
        "DWGNAME", ofDrawing([text](const Document& doc, resbuf& r) { text(r, doc.docTitle()); }), nullptr);
    m_variables.define(
        "DWGPREFIX",
        ofDrawing([text](const Document& doc, resbuf& r) {
            std::error_code ec;
            // An unnamed drawing reports the process's current folder.
            const fs::path folder = doc.isNamed() ? fs::path(doc.fileName()).parent_path() : fs::current_path(ec);
            text(r, folderWithSlash(folder));
        }),
        nullptr);
    // The current layer: setting it to a layer the drawing lacks, or a frozen one, fails.
    m_variables.define(
        "CLAYER",
        ofDrawing([text](const Document& doc, resbuf& r) { text(r, drawingOf(*doc.database()).currentLayer()); }),
        [this](const resbuf& value) {
            Document* doc = m_documents.current();
            // Only a non-null text value can be set; setCurrentLayer decides whether the layer can
            // become current.
            if (doc == nullptr || value.restype != RTSTR || value.resval.rstring == nullptr) return RTERROR;
            return drawingOf(*doc->database()).setCurrentLayer(value.resval.rstring) ? RTNORM : RTERROR;
        });
    // The height of the current view, in drawing units.
    m_variables.define("VIEWSIZE",
                       ofDrawing([](const Document& doc, resbuf& r) {
                           r.restype = RTREAL;
                           r.resval.rreal = drawingOf(*doc.database()).view.height;
                       }),
                       nullptr);
}

void Host::registerShellCommands() {
    HostCommands& commands = m_hostCommands;
    registerDrawingCommands(commands);
    commands.add(
        "LOAD",
        [this](CommandInput& input) {
            const std::optional<std::string> name = input.text("Module to load: ", true);
            // A missing or empty name ends the command with RTCAN and loads nothing.
            if (!name || name->empty()) return RTCAN;
            std::string error;
            Module* module = m_modules.load(*name, error);
            if (module == nullptr) {
                console().fail(error);
                return RTERROR;
            }
            console().print(module->name + " loaded.\n");
            return RTNORM;
        },
        false);
    commands.add(
        "UNLOAD",
        [this](CommandInput& input) {
            const std::optional<std::string> name = input.text("Module to unload: ", true);
            if (!name || name->empty()) return RTCAN;
            std::string error;
            if (!m_modules.unload(*name, error)) {
                console().fail(error);
                return RTERROR;
            }
            console().print(*name + " unloaded.\n");
            return RTNORM;
        },
        false);
    commands.add(
        "MODULES",
        [this](CommandInput&) {
            for (const auto& module : m_modules.all()) {
                console().print(module->name + " " + module->path.string() + "\n");
            }
            return RTNORM;
        },
        false);
    commands.add(
        "COMMANDS",
        [this](CommandInput& input) {
            // The optional same-line argument is passed to the command stack's list; each entry is
            // printed as its group and then its global name.
            for (const Command* command : m_commandStack.list(restOfLine(input))) {
                console().print(command->group + " " + command->globalName + "\n");
            }
            return RTNORM;
        },
        false);
    commands.add(
        "SETVAR", [this](CommandInput& input) { return setVariable(m_variables, input); }, false);
    commands.add(
        "NEW",
        [this](CommandInput&) {
            Document* doc = m_documents.newDocument();
            console().print(std::string(doc->docTitle()) + " is the current drawing.\n");
            return RTNORM;
        },
        false);
    commands.add(
        "OPEN",
        [this](CommandInput& input) {
            const std::optional<std::string> path = input.text("Drawing to open: ", true);
            if (!path || path->empty()) return RTCAN;
            std::string error;
            std::vector<std::string> notes;
            Document* doc = m_documents.openDocument(*path, error, &notes);
            if (doc == nullptr) {
                console().fail("Cannot open " + printable(*path, kQuotedPathLength) + ": " + error);
                return RTERROR;
            }
            // Notes from opening are printed only after the drawing has opened.
            for (const std::string& note : notes) {
                console().print(std::string(doc->docTitle()) + ": " + note + ".\n");
            }
            console().print(std::string(doc->docTitle()) + " is the current drawing.\n");
            return RTNORM;
        },
        false);
    commands.add(
        "CLOSE",
        [this](CommandInput& input) {
            // With no argument on the same line, CLOSE closes the current drawing.
            const std::string name = restOfLine(input);
            Document* doc = name.empty() ? m_documents.current() : m_documents.find(name);
            if (doc == nullptr) {
                console().fail(name.empty()
                                   ? "No drawing is open."
                                   : "No open drawing is called " + printable(name, kQuotedLength) + ".");
                return RTERROR;
            }
            // The title is copied before closeDocument, so the message below does not use doc
            // after it is closed.
            const std::string title = doc->docTitle();
            m_documents.closeDocument(doc);
            console().print(title + " closed.\n");
            return RTNORM;
        },
        false);
    commands.add(
        "DRAWINGS",
        [this](CommandInput&) {
            for (const auto& doc : m_documents.all()) {
                // The current drawing is marked with "* ", and the others are indented by two
                // spaces.
                console().print(std::string(doc.get() == m_documents.current() ? "* " : "  ") + doc->fileName() +
                                "\n");
            }
            return RTNORM;
        },
        false);
    commands.add(
        "SWITCH",
        [this](CommandInput& input) {
            const std::optional<std::string> name = input.text("Drawing to make current: ", true);
            if (!name || name->empty()) return RTCAN;
            Document* doc = m_documents.find(*name);
            if (doc == nullptr) {
                console().fail("No open drawing is called " + printable(*name, kQuotedLength) + ".");
                return RTERROR;
            }
            // Only a drawing already open can be made current; names are looked up with find, as
            // in CLOSE.
            m_documents.activate(doc);
            return RTNORM;
        },
        false);
    commands.add(
        "QUIT",
        [this](CommandInput&) {
            quit();
            return RTNORM;
        },
        false);
}

}  // namespace cadhost
