// The module skeleton, seen from the host: what a module registers when it loads, what each drawing gets,
// how LISP calls reach it, and what unloading takes away.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>

#include "support/HostSession.h"

namespace cadhost {
namespace {

// The module that most tests load. TEST_MODULE_DIR comes from the build and is joined to the file
// name with a slash.
const std::string kModule = std::string(TEST_MODULE_DIR) + "/TESTARX.arx";

// Loads through the host's module list. When the load returns null, the host's error text is added
// to the test's failure message.
Module& load(testing::HostSession&, const std::string& path = kModule) {
    std::string error;
    Module* module = host().modules().load(path, error);
    EXPECT_NE(module, nullptr) << error;
    return *module;
}

// Lists each command on the host's command stack as "group global/local", in the stack's order.
// For example, TBYID takes its local name from a resource, so it shows as "TESTARX TBYID/TLOCAL".
std::vector<std::string> commandNames(const std::string& group = {}) {
    std::vector<std::string> names;
    for (const Command* command : host().commandStack().list(group)) {
        names.push_back(command->group + " " + command->globalName + "/" + command->localName);
    }
    return names;
}

// Maps each LISP function name of one drawing to the code it was registered with, so a whole table
// compares in one equality.
std::map<std::string, int> lispCodes(const Document& doc) {
    std::map<std::string, int> codes;
    for (const auto& [name, function] : doc.lispFunctions) codes[name] = function.code;
    return codes;
}

TEST(Skeleton, LoadingRegistersTheCommandTableAndUnloadingRemovesIt) {
    testing::HostSession session;
    Module& module = load(session);
    EXPECT_TRUE(module.unlocked);
    EXPECT_TRUE(module.mdiAware);
    // The five commands appear in the order the module's table declares them.
    EXPECT_EQ(commandNames(), (std::vector<std::string>{"TESTARX TCOUNT/TCOUNT", "TESTARX TSETFLAG/TSETFLAG",
                                                         "TESTARX TCLEARFLAG/TCLEARFLAG", "TESTARX TFLAG/TFLAG",
                                                         "TESTARX TBYID/TLOCAL"}));
    for (const Command* command : host().commandStack().list()) {
        // Every command in the module's table was registered with ACRX_CMD_TRANSPARENT alone.
        EXPECT_EQ(command->flags, ACRX_CMD_TRANSPARENT);
        EXPECT_NE(command->resources, nullptr);  // the module's own instance
    }
    std::string error;
    // The module was loaded from TESTARX.arx but is unloaded here as "testarx", so this test
    // expects the name to match whatever its case.
    ASSERT_TRUE(host().modules().unload("testarx", error)) << error;
    EXPECT_TRUE(commandNames().empty());
    // Unloading takes the LISP functions away from the current drawing as well as the commands
    // away from the stack.
    EXPECT_TRUE(host().documents().current()->lispFunctions.empty());
}

TEST(Skeleton, EveryDrawingGetsTheLispFunctionsWithTheirOrdinalCodes) {
    testing::HostSession session;
    host().documents().newDocument();  // open before the module loads
    load(session);
    host().documents().newDocument();  // opened after
    // Codes are ordinals in table order, and the empty slot between tfirst and targs takes none,
    // so targs is 1, not 2. TBYID is the resource name "tbyid" in upper case.
    const std::map<std::string, int> expected{{"TFIRST", 0}, {"TARGS", 1}, {"TPUTSYM", 2}, {"TBYID", 3}};
    // The host starts with one drawing, and the two new ones make three.
    ASSERT_EQ(host().documents().documentCount(), 3);
    for (const auto& doc : host().documents().all()) EXPECT_EQ(lispCodes(*doc), expected) << doc->docTitle();

    Document* middle = host().documents().all()[1].get();
    // Closing a drawing that holds the module's functions must drop only that one drawing: the
    // count goes from 3 to 2.
    host().documents().closeDocument(middle);
    EXPECT_EQ(host().documents().documentCount(), 2);
}

TEST(Skeleton, LispCallsReachTheFunctionOfTheirCode) {
    // "!tsymbol" prints a symbol's value, here the one tputsym set.
    testing::HostSession session({"(tfirst)", "(targs 3 2.5 \"x\")", "(tputsym)", "!tsymbol", "(tbyid)"});
    load(session);
    EXPECT_EQ(session.run(), 0);
    // (tbyid) reaches tlast, registered under that resource name, with code 3. targs returns its
    // argument count, 3, which the command line prints after the three argument lines.
    EXPECT_EQ(session.transcript(),
              "Command: (tfirst)\ntfirst ran with code 0\n"
              "Command: (targs 3 2.5 \"x\")\ntargs ran with code 1\n  short 3\n  real 2.5\n  text x\n3\n"
              "Command: (tputsym)\ntputsym ran with code 2\n"
              "Command: !tsymbol\n\"set by tputsym\"\n"
              "Command: (tbyid)\ntlast ran with code 3\nT\n");
}

TEST(Skeleton, MessagesWithoutHandlerAndUnknownCodesDoNothing) {
    testing::HostSession session;
    Module& module = load(session);
    const std::vector<std::string> before = commandNames();
    // Clears what loading printed, so the check at the end sees only the calls below.
    session.takeTranscript();
    // Each of these message codes must return kRetOK and leave the command table as it was.
    for (int msg : {6, 15, 16, 17, 99, 1000}) {
        EXPECT_EQ(module.entry(static_cast<AcRx::AppMsgCode>(msg), &module), AcRx::kRetOK) << msg;
    }
    EXPECT_EQ(commandNames(), before);

    // A LISP call whose function code matches no entry.
    for (int code : {4, 99, -1}) {
        LispFunction orphan{&module, code};
        host().callLispFunction(orphan, {});
    }
    EXPECT_EQ(session.takeTranscript(), "");
}

TEST(Skeleton, AcceptedFlagIsKeptPerDrawingAndDroppedWithIt) {
    testing::HostSession session({"TSETFLAG", "TFLAG", "NEW", "TFLAG", "SWITCH Drawing1.dwg", "TFLAG", "CLOSE",
                                  "TFLAG"});
    load(session);
    EXPECT_EQ(session.run(), 0);
    const std::string transcript = session.transcript();
    // The flag set in Drawing1 reads 0 in the new Drawing2 and 1 again after switching back. Once
    // Drawing1 is closed, the drawing left current reads 0.
    EXPECT_EQ(transcript,
              "Command: TSETFLAG\n"
              "Command: TFLAG\nflag=1\n"
              "Command: NEW\nDrawing2.dwg is the current drawing.\n"
              "Command: TFLAG\nflag=0\n"
              "Command: SWITCH Drawing1.dwg\n"
              "Command: TFLAG\nflag=1\n"
              "Command: CLOSE\nDrawing1.dwg closed.\n"
              "Command: TFLAG\nflag=0\n");
}

TEST(Skeleton, ReloadingRunsTheModulesStartUpAgain) {
    testing::HostSession session({"TSETFLAG", "UNLOAD TESTARX", "LOAD " + kModule, "TFLAG"});
    load(session);
    EXPECT_EQ(session.run(), 0);
    // A fresh mapping of the module: a fresh per-document manager, so the flag starts again at 0.
    EXPECT_NE(session.transcript().find("TESTARX loaded.\nCommand: TFLAG\nflag=0\n"), std::string::npos)
        << session.transcript();
    // After the reload the five commands are registered once, not twice.
    EXPECT_EQ(commandNames().size(), 5u);
}

TEST(Skeleton, TwoModulesWithOneNameRunTheLastLoaded) {
    // The bare TCOUNT runs the command of TESTARX2, loaded last, while "TESTARX.TCOUNT" names the
    // first module's group and runs its command.
    testing::HostSession session({"TCOUNT", "TESTARX.TCOUNT"});
    load(session);
    load(session, std::string(TEST_MODULE_DIR) + "/TESTARX2.arx");
    EXPECT_EQ(session.run(), 0);
    EXPECT_EQ(session.transcript(),
              "Command: TCOUNT\nTCOUNT of TESTARX2 ran\n"
              "Command: TESTARX.TCOUNT\nTCOUNT ran\n");
}

TEST(Skeleton, FilesThatAreNotModulesAreRefusedWithTheirReason) {
    testing::HostSession session;
    std::string error;
    EXPECT_EQ(host().modules().load("/nonexistent/NOPE.arx", error), nullptr);
    // A missing file is refused before anything is opened, with the path in the reason.
    EXPECT_EQ(error, "Unable to load /nonexistent/NOPE.arx: file not found.");

    const fs::path text = fs::temp_directory_path() / "NOTMODULE.arx";
    // A text file with the module extension is refused as not a module.
    std::ofstream(text) << "not a shared object";
    EXPECT_EQ(host().modules().load(text.string(), error), nullptr);
    EXPECT_NE(error.find("not a module"), std::string::npos) << error;
    fs::remove(text);

    // A shared object that is not one of ours: the host's own library has no entry point.
    Dl_info info{};
    // dladdr gives the file that holds acutPrintf, a shared object already mapped into the
    // process.
    dladdr(reinterpret_cast<void*>(&acutPrintf), &info);
    EXPECT_EQ(host().modules().load(info.dli_fname, error), nullptr);
    EXPECT_NE(error.find("it has no acrxEntryPoint"), std::string::npos) << error;
    // None of the three refused files leaves an entry in the module list.
    EXPECT_TRUE(host().modules().all().empty());
}

}  // namespace
}  // namespace cadhost
