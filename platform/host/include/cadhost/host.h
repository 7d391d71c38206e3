// The stand-in CAD host: one per process, behind the SDK's free functions.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cad/ads.h"
#include "cad/docman.h"
#include "cad/rx.h"
#include "cadhost/console.h"
#include "cadhost/printable.h"

namespace cadhost {

namespace fs = std::filesystem;

struct Options {
    fs::path hostFolder;                // the host program folder: acad.exe, modules, Rumo/
    std::vector<fs::path> supportFolders;  // searched after the host folder
    std::string ui = "script";          // "script" or "window"
};

// ---------------------------------------------------------------------------------------------------------
// Modules

using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);

struct Module {
    std::string name;  // the file name without its extension; also its command group
    fs::path path;
    void* handle = nullptr;
    EntryPoint entry = nullptr;
    bool unlocked = false;
    bool mdiAware = false;
};

class Modules {
public:
    // Loads a module by name (searched in the host and support folders) or by path; the error says why not.
    Module* load(const std::string& nameOrPath, std::string& error);
    bool unload(const std::string& name, std::string& error);
    void unloadAll();

    Module* find(const std::string& name);
    Module* fromAppId(const void* appId);
    const std::vector<std::unique_ptr<Module>>& all() const { return m_modules; }

    // Sends a message; while it runs the module is the one that registrations are made for.
    AcRx::AppRetCode send(Module& module, AcRx::AppMsgCode msg);
    Module* inContext() const { return m_context; }

private:
    std::optional<fs::path> resolve(const std::string& nameOrPath) const;

    std::vector<std::unique_ptr<Module>> m_modules;
    Module* m_context = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// The command stack: commands that modules add, in groups.

struct Command {
    std::string group;
    std::string globalName;
    std::string localName;
    Adesk::Int32 flags = 0;
    AcRxFunctionPtr function = nullptr;
    HINSTANCE resources = nullptr;
    Module* owner = nullptr;
};

class CommandStack : public AcEdCommandStack {
public:
    Acad::ErrorStatus addCommand(const char* groupName, const char* globalName, const char* localName,
                                 Adesk::Int32 flags, AcRxFunctionPtr function, AcEdUIContext* uiContext,
                                 int functionCode, HINSTANCE resourceHandle,
                                 AcEdCommand** returnedCommand) override;
    Acad::ErrorStatus removeCmd(const char* groupName, const char* globalName) override;
    Acad::ErrorStatus removeGroup(const char* groupName) override;

    // A name typed at the command line: "NAME" (the group added last wins) or "GROUP.NAME".
    const Command* lookup(const std::string& typed) const;
    std::vector<const Command*> list(const std::string& group = {}) const;
    // Drops whatever a module left behind, so that nothing points into an unmapped module.
    void removeOwnedBy(const Module* owner);

private:
    struct Group {
        std::string name;
        std::vector<Command> commands;
    };
    std::vector<Group> m_groups;  // in the order they were added
};

// ---------------------------------------------------------------------------------------------------------
// LISP values

struct LispValue;
using LispList = std::vector<LispValue>;

struct LispValue {
    enum Kind { Nil, T, Int, Real, Str, Sym, Point, List, Void };
    Kind kind = Nil;
    long long integer = 0;
    double real = 0;
    double point[3] = {0, 0, 0};
    int pointDims = 3;
    std::string text;  // string contents or symbol name
    LispList list;

    static LispValue nil() { return {}; }
    static LispValue voidValue() { LispValue v; v.kind = Void; return v; }
    bool isNil() const { return kind == Nil || (kind == List && list.empty()); }
};

// The one expression a command-line text holds, or none and `error` says why ("malformed list on input",
// "a NUL byte on input", ...). Whatever bytes the text holds, reading it ends.
std::optional<LispValue> readLisp(std::string_view text, std::string& error);
std::string formatLisp(const LispValue& value);
resbuf* toResbuf(const LispList& values);
LispValue fromResbuf(const resbuf* list);

// ---------------------------------------------------------------------------------------------------------
// Documents

struct LispFunction {
    Module* module = nullptr;
    int code = 0;
};

class Document : public AcApDocument {
public:
    Document(std::string path, std::unique_ptr<AcDbDatabase> database);
    ~Document() override;

    const char* fileName() const override { return m_path.c_str(); }
    const char* docTitle() const override { return m_title.c_str(); }
    AcDbDatabase* database() const override { return m_database.get(); }

    // After a save under another name.
    void rename(const std::string& path);
    bool isNamed() const { return m_named; }

    std::map<std::string, LispFunction> lispFunctions;  // by upper-case name
    std::map<std::string, LispValue> lispSymbols;       // by upper-case name
    std::vector<std::string> commandQueue;             // sendStringToExecute

private:
    std::string m_path;
    std::string m_title;
    bool m_named = false;
    std::unique_ptr<AcDbDatabase> m_database;
};

class DocumentManager : public AcApDocManager {
public:
    AcApDocument* curDocument() const override { return m_current; }
    AcApDocument* mdiActiveDocument() const override { return m_current; }
    int documentCount() const override { return static_cast<int>(m_documents.size()); }
    HINSTANCE pushResourceHandle(HINSTANCE resources) override;
    void popResourceHandle() override;
    Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const char* text, bool activate,
                                          bool wrapUpInactiveDoc, bool echoString) override;
    void addReactor(AcApDocManagerReactor* reactor) override;
    void removeReactor(AcApDocManagerReactor* reactor) override;

    Document* current() const { return m_current; }
    Document* newDocument();
    // Opens a drawing file; on failure nothing changes and error says why. Notes say what the file held
    // that the host leaves out.
    Document* openDocument(const std::string& path, std::string& error,
                           std::vector<std::string>* notes = nullptr);
    // Saves a drawing under a path, which it is then known by; on failure nothing changes.
    bool saveAs(Document* doc, const std::string& path, std::string& error);
    void closeDocument(Document* doc);
    void closeAll();
    void activate(Document* doc);
    Document* find(const std::string& nameOrPath) const;
    const std::vector<std::unique_ptr<Document>>& all() const { return m_documents; }
    int resourceDepth() const { return static_cast<int>(m_resourceStack.size()); }

    // The document a module message is about; LISP definitions go there.
    Document* lispTarget() const { return m_lispTarget ? m_lispTarget : m_current; }
    void setLispTarget(Document* doc) { m_lispTarget = doc; }

private:
    Document* add(std::unique_ptr<Document> doc);
    std::vector<std::unique_ptr<Document>> m_documents;
    Document* m_current = nullptr;
    Document* m_lispTarget = nullptr;
    std::vector<AcApDocManagerReactor*> m_reactors;
    std::vector<HINSTANCE> m_resourceStack;
    int m_untitledCount = 0;
};

// ---------------------------------------------------------------------------------------------------------
// System variables

class SystemVariables {
public:
    using Getter = std::function<bool(resbuf&)>;
    using Setter = std::function<int(const resbuf&)>;  // RTNORM, or an error code

    SystemVariables();
    // A variable stored by the host, of type RTSHORT, RTREAL or RTSTR.
    void define(const std::string& name, const resbuf& initial);
    // A variable whose value lives elsewhere; a null setter makes it read-only.
    void define(const std::string& name, Getter get, Setter set);

    int get(const std::string& name, resbuf& result) const;
    int set(const std::string& name, const resbuf& value);
    bool has(const std::string& name) const;
    bool settable(const std::string& name) const;

private:
    struct Variable {
        Getter get;
        Setter set;
    };
    std::map<std::string, Variable> m_variables;  // by upper-case name
    std::map<std::string, LispValue> m_stored;
};

// ---------------------------------------------------------------------------------------------------------
// Host commands: the host's own commands, answering their prompts from acedCommand's arguments first and then
// from the user.

struct Token {
    enum Kind { Text, Point, Short, Real };
    Kind kind = Text;
    std::string text;
    double point[3] = {0, 0, 0};
    double real = 0;
    int integer = 0;
    std::string display() const;
};

class CommandInput {
public:
    // fromProgram: the command runs for acedCommand, whose arguments answer first (echoed only while
    // CMDECHO is on).
    explicit CommandInput(std::vector<Token> tokens = {}, bool fromProgram = false)
        : m_tokens(std::move(tokens)), m_fromProgram(fromProgram) {}

    // Each returns the answer, or nothing when the user cancelled (or the input ended): the command stops.
    // An empty text or an Enter is an empty answer.
    std::optional<std::string> text(const std::string& prompt, bool wholeLine = false);
    // A point typed as x,y[,z]; Enter gives nothing unless allowEnter; returns RTNORM, RTNONE (Enter) or
    // RTCAN, RTREJ for a refused argument.
    int point(const std::string& prompt, double result[3], bool allowEnter = false);
    int real(const std::string& prompt, double& result, bool allowEnter = false);
    // Asks until the answer passes check (which says what is wrong with it, or nothing). Nothing when the
    // user cancels or the input ends, or when an argument fails the check: the command is then refused.
    std::optional<std::string> ask(const std::string& prompt,
                                   const std::function<std::string(const std::string&)>& check,
                                   bool wholeLine = false);
    // The next argument, taken without being shown when it fits: a program's answer to a question the
    // command does not ask. Nothing, and nothing taken, when it does not fit or there is none.
    std::optional<std::string> unasked(const std::function<bool(const std::string&)>& fits);
    // What a command returns when an answer did not come: RTREJ for a refused argument, else RTCAN.
    int stopped() const { return m_refused ? RTREJ : RTCAN; }

    bool fromArguments() const { return m_next < m_tokens.size(); }
    // Tokens left over when the command ended: the caller refuses them.
    bool leftover() const { return m_next < m_tokens.size(); }
    // An argument that the command refused: acedCommand returns an error code.
    void refuse(const std::string& message);
    bool refused() const { return m_refused; }
    // An answer the command could take but not carry out (a layer that cannot be frozen): an argument's is
    // refused and the command goes on; a user's is rejected as a script line that cannot be carried out.
    void cannot(const std::string& message);
    // What the command tells the user; quiet for a program's command while CMDECHO is off.
    void inform(const std::string& text) const;

private:
    const Token* nextArgument();
    std::vector<Token> m_tokens;
    std::size_t m_next = 0;
    bool m_fromProgram;
    bool m_lastFromArgument = false;
    bool m_refused = false;
};

// A host command returns RTNORM when it was carried out, RTCAN when cancelled, or another error code.
using HostCommandFn = std::function<int(CommandInput&)>;

class HostCommands {
public:
    void add(const std::string& name, HostCommandFn fn, bool needsDrawing = true);
    const HostCommandFn* find(const std::string& name, bool& needsDrawing) const;
    std::vector<std::string> names() const;

private:
    struct Entry {
        HostCommandFn fn;
        bool needsDrawing;
    };
    std::map<std::string, Entry> m_commands;  // by upper-case name
};

// ---------------------------------------------------------------------------------------------------------
// Selection sets, each the ids of the entities it holds, named by a number.

class SelectionSets {
public:
    std::int64_t add(std::vector<std::int64_t> members) {
        m_sets[++m_last] = std::move(members);
        return m_last;
    }
    const std::vector<std::int64_t>* find(std::int64_t name) const {
        auto found = m_sets.find(name);
        return found == m_sets.end() ? nullptr : &found->second;
    }
    bool remove(std::int64_t name) { return m_sets.erase(name) != 0; }

private:
    std::map<std::int64_t, std::vector<std::int64_t>> m_sets;
    std::int64_t m_last = 0;
};

// The host's commands that work on drawings.
void registerDrawingCommands(HostCommands& commands);

// ---------------------------------------------------------------------------------------------------------
// The host

class Host {
public:
    static Host& get();

    // Starts afresh: no modules, one new drawing. Called by cadhost and by each test.
    void start(const Options& options, std::unique_ptr<Input> input, std::ostream& out);
    // Closes every drawing and unloads every module.
    void stop();
    bool running() const { return m_running; }

    const Options& options() const { return m_options; }
    Console& console() { return *m_console; }
    Modules& modules() { return m_modules; }
    CommandStack& commandStack() { return m_commandStack; }
    DocumentManager& documents() { return m_documents; }
    SystemVariables& variables() { return m_variables; }
    HostCommands& hostCommands() { return m_hostCommands; }
    SelectionSets& selections() { return m_selections; }

    // The command-line loop: runs queued strings when idle, reads commands until the input ends or QUIT.
    // Returns the exit status: 0, or 1 when a line could not be carried out.
    int run();
    // Whether the command line is waiting for a command (not inside one): a string queued meanwhile (by a
    // dialog in a window) may run at once.
    bool waitingForCommand() const { return m_waitingForCommand; }
    void quit() { m_quit = true; }

    // One line as typed at the command prompt.
    void executeLine(const std::string& line);
    // Runs a command by name: a module's command or one of the host's, with the given input. At the
    // command line a module's command comes first; a module's own host-command calls reach the host's.
    int runCommand(const std::string& name, CommandInput& input, bool atCommandLine = false);
    // Runs what is queued for the current drawing until the queue is empty.
    void runQueued();
    // Moves the next queued string of the current drawing to the command line, when it is idle.
    bool runQueuedOnce();

    // Lines starting with '@' typed at the command prompt go to the dialog layer, when there is one.
    using DialogLineHandler = std::function<bool(const std::string& line)>;
    void setDialogLineHandler(DialogLineHandler handler) { m_dialogLines = std::move(handler); }

    // Libraries that extend the host (the dialog layer) install themselves with a hook that runs at every
    // start, and at once when the host is already running.
    using StartHook = std::function<void(Host&)>;
    static void addStartHook(StartHook hook);

    // Alerts and message boxes may be shown by a window layer; by default they go to the transcript.
    using AlertHandler = std::function<void(const std::string& text)>;
    void setAlertHandler(AlertHandler handler) { m_alert = std::move(handler); }
    void alert(const std::string& text);

    // LISP at the command line: an expression, or the value of the symbol a `!` line names.
    void evaluateLisp(const std::string& expression);
    void printSymbol(std::string_view name);
    LispValue evaluate(const LispValue& form, bool& ok);
    LispValue callLispFunction(const LispFunction& function, const LispList& args);

    // The state of the LISP call in progress, for acedGetFunCode, acedGetArgs and acedRet*.
    struct LispCall {
        int code = -1;
        resbuf* args = nullptr;
        std::optional<LispValue> result;
    };
    LispCall* currentCall() { return m_calls.empty() ? nullptr : &m_calls.back(); }

    // acedInitGet's flags and keywords, for the next prompt only.
    int takeInitGet(std::string* keywords = nullptr);
    void setInitGet(int flags, std::string keywords);

    // acedFindFile's search: the host folder, the support folders, the current drawing's folder.
    std::optional<fs::path> findFile(const std::string& name) const;

private:
    Host() = default;
    void registerShellCommands();
    void registerVariables();

    Options m_options;
    std::unique_ptr<Console> m_console;
    Modules m_modules;
    CommandStack m_commandStack;
    DocumentManager m_documents;
    SystemVariables m_variables;
    HostCommands m_hostCommands;
    SelectionSets m_selections;
    DialogLineHandler m_dialogLines;
    AlertHandler m_alert;
    std::vector<LispCall> m_calls;
    int m_initGetFlags = 0;
    std::string m_initGetKeywords;
    bool m_running = false;
    bool m_quit = false;
    bool m_waitingForCommand = false;
};

inline Host& host() { return Host::get(); }

std::string toUpper(std::string text);
std::string trim(std::string_view text);
// Numbers typed by the user, in the C locale: the whole text must be the number.
std::optional<double> parseReal(std::string_view text);
std::optional<int> parseInt(std::string_view text);
// "x,y[,z]"
bool parsePoint(std::string_view text, double result[3]);
// Whether a name matches a pattern: names separated by commas, each with * and ? for any characters and
// any one character, without regard to case.
bool matchesPattern(std::string_view name, std::string_view patterns);
std::string formatReal(double value);

}  // namespace cadhost
