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
