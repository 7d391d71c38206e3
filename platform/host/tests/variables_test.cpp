#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "support/HostSession.h"

namespace cadhost {
namespace {

TEST(Variables, ShortAndTextVariablesKeepTheirTypes) {
    testing::HostSession session;
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = 0;
    EXPECT_EQ(acedSetVar("osmode", &value), RTNORM);
    resbuf read{};
    ASSERT_EQ(acedGetVar("OSMODE", &read), RTNORM);
    EXPECT_EQ(read.restype, RTSHORT);
    EXPECT_EQ(read.resval.rint, 0);

    resbuf text{};
    text.restype = RTSTR;
    text.resval.rstring = const_cast<char*>("abc");
    EXPECT_EQ(acedSetVar("OSMODE", &text), RTERROR);  // wrong type
    EXPECT_EQ(acedSetVar("NOSUCHVAR", &value), RTERROR);
    EXPECT_EQ(acedGetVar("NOSUCHVAR", &read), RTERROR);
    EXPECT_EQ(acedSetVar("DWGNAME", &text), RTERROR);  // read-only

    ASSERT_EQ(acedGetVar("DWGNAME", &read), RTNORM);
    EXPECT_STREQ(read.resval.rstring, "Drawing1.dwg");
    std::free(read.resval.rstring);
}

short expert() {
    resbuf value{};
    EXPECT_EQ(acedGetVar("EXPERT", &value), RTNORM);
    return value.resval.rint;
}

// SETVAR takes the variable's name and value on its line or as answers to its prompts. A name the host does
// not know, a variable it only reads and a value the variable cannot hold are refused, stop a script and
// leave the variable as it was. EXPERT belongs to the session: a new drawing keeps it.
TEST(Variables, SetvarSetsWhatCanBeSetAndRefusesTheRest) {
    const std::string echo = "Command: SETVAR EXPERT ";
    const std::string needsInteger = "Requires an integer from -32768 to 32767: ";
    struct Case {
        std::vector<std::string> lines;
        int status;
        std::string transcript;
        short expert;
    };
    const Case cases[] = {
        {{"SETVAR EXPERT 2", "NEW"}, 0, echo + "2\nCommand: NEW\nDrawing2.dwg is the current drawing.\n", 2},
        {{"setvar", "expert", "5"},
         0,
         "Command: setvar\nEnter variable name: expert\nEnter new value for EXPERT <0>: 5\n",
         5},
        {{"SETVAR EXPERT", ""}, 0, "Command: SETVAR EXPERT\nEnter new value for EXPERT <0>: \n", 0},
        {{"SETVAR CLAYER", "0"}, 0, "Command: SETVAR CLAYER\nEnter new value for CLAYER <0>: 0\n", 0},
        {{"SETVAR NOSUCH 1", "NEW"}, 1, "Command: SETVAR NOSUCH 1\nUnknown variable \"NOSUCH\".\n", 0},
        {{"SETVAR dwgname x.dwg"}, 1, "Command: SETVAR dwgname x.dwg\nDWGNAME is read-only.\n", 0},
        {{"SETVAR VIEWSIZE 10"}, 1, "Command: SETVAR VIEWSIZE 10\nVIEWSIZE is read-only.\n", 0},
        {{"SETVAR EXPERT two"}, 1, echo + "two\n" + needsInteger + "two\n", 0},
        {{"SETVAR EXPERT 1.5"}, 1, echo + "1.5\n" + needsInteger + "1.5\n", 0},
        {{"SETVAR EXPERT 32768"}, 1, echo + "32768\n" + needsInteger + "32768\n", 0},
        {{"SETVAR CLAYER NOSUCH"}, 1, "Command: SETVAR CLAYER NOSUCH\nCannot set CLAYER to \"NOSUCH\".\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        testing::HostSession session(c.lines);
        EXPECT_EQ(session.run(), c.status);
        EXPECT_EQ(session.transcript(), c.transcript);
        EXPECT_EQ(expert(), c.expert);
    }

    // At a terminal a refused value is asked for again; a program's call is refused.
    testing::HostSession terminal({"SETVAR EXPERT x", "3"}, true);
    EXPECT_EQ(terminal.run(), 0);
    EXPECT_EQ(expert(), 3);
    EXPECT_EQ(acedCommand(RTSTR, "SETVAR", RTSTR, "EXPERT", RTSHORT, 2, RTNONE), RTNORM);
    EXPECT_EQ(expert(), 2);
    EXPECT_EQ(acedCommand(RTSTR, "SETVAR", RTSTR, "EXPERT", RTSTR, "x", RTNONE), RTREJ);
    EXPECT_EQ(expert(), 2);
}

class FindFile : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("cadhost-find-" + std::to_string(::getpid()));
        fs::create_directories(root / "host");
        fs::create_directories(root / "support");
        std::ofstream(root / "host" / "acad.exe") << "";
        std::ofstream(root / "support" / "RUmi01.dwg") << "";
        std::ofstream(root / "support" / "acad.exe") << "";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(FindFile, SearchesHostFolderFirstThenSupportIgnoringCase) {
    Options options;
    options.hostFolder = root / "host";
    options.supportFolders = {root / "support"};
    testing::HostSession session({}, false, options);
    char found[200];
    ASSERT_EQ(acedFindFile("acad.exe", found, sizeof found), RTNORM);
    EXPECT_EQ(fs::path(found), root / "host" / "acad.exe");
    ASSERT_EQ(acedFindFile("rumi01.DWG", found, sizeof found), RTNORM);
    EXPECT_EQ(fs::path(found), root / "support" / "RUmi01.dwg");
    EXPECT_EQ(acedFindFile("missing.dwg", found, sizeof found), RTERROR);
    EXPECT_STREQ(found, "");
    // A path that does not fit the caller's buffer is not found rather than cut.
    char small[8];
    EXPECT_EQ(acedFindFile("acad.exe", small, sizeof small), RTERROR);
}

}  // namespace
}  // namespace cadhost
