// Every writer that replaces a user's file, each in the situations a replacement must respect: a link at the
// target is followed and stays a link, a private file stays private, the files beside the target are left
// alone whatever their names, a failure leaves the earlier file as it was and nothing behind, and a new
// file gets the permission bits any new file gets. Each writer is driven the way its users drive it: the
// result text copy and the host's SAVEAS in a host of the test's own, the report and the lofting exports
// through the computing module's commands, cadrc and the prepared results as the programs they are.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "cadoffice/wordprocessor.h"
#include "framework/DataOut.h"
#include "support/Folders.h"
#include "support/HostSession.h"

namespace {

namespace fs = std::filesystem;
namespace wp = cadoffice::wordprocessor;
using cadwin::test::Entries;
using cadwin::test::FileMask;
using cadwin::test::ReadEntries;
using cadwin::test::ScratchFolder;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The case's folders: a host folder (the host's program and a prepared text) whose result folder holds the
// target, and a folder elsewhere for what links lead to.
struct Place {
    fs::path root;
    fs::path host() const { return root / "host"; }
    fs::path result() const { return root / "host/Rumo/Result"; }
};

std::string hostTranscript(const Place& place, const std::vector<std::string>& lines, int* status = nullptr) {
    cadhost::Options options;
    options.hostFolder = place.host();
    options.supportFolders = {fs::path(STAGE_DIR) / "Support"};
    cadhost::testing::HostSession session({}, false, options);
    const int ended = session.run(lines);
    if (status != nullptr) *status = ended;
    return session.transcript();
}

int runProgram(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The computing module's lofting tool with two rows picked, saving them to `target` as a list or a document.
std::string loftingExport(const Place& place, const fs::path& target, bool document) {
    std::vector<std::string> lines{"LOAD " + std::string(STAGE_DIR) + "/RUVO6.arx",
                                   "YRZBHQ",
                                   "@click 203",
                                   "5,1",
                                   "@click 203",
                                   "1,2,0.5",
                                   "@set 201 points"};
    if (document) lines.emplace_back("@check 216");
    lines.emplace_back("@click OK");
    lines.push_back(target.string());
    return hostTranscript(place, lines);
}

struct Writer {
    const char* name;
    const char* file;  // the target's name in the result folder
    // Writes the target; true when the writer says it did.
    std::function<bool(const Place&, const fs::path& target)> write;
    std::string mark;                      // a text every file the writer writes holds
    std::vector<std::string> beside = {};  // what else the writer makes, relative to the case's root
    rlim_t sizeLimit = 64;                 // a file size the writer cannot write the target within
};

const std::string kPreparedText = "prepared text of HEA01\r\n" + std::string(200, '=') + "\r\n";

const Writer kWriters[] = {
    {.name = "ResultTextCopy",
     .file = "HEA01.TXT",
     .write =
         [](const Place& place, const fs::path&) {
             cadhost::Options options;
             options.hostFolder = place.host();
             cadhost::testing::HostSession session({}, false, options);
             CDataOut out;
             out.m_key = "HEA01";
             out.CopyTxt();
             return session.transcript().empty();
         },
     .mark = kPreparedText},
    {.name = "Report",
     .file = "report.txt",
     .write =
         [](const Place& place, const fs::path& target) {
             const std::string transcript =
                 hostTranscript(place, {"LOAD " + std::string(STAGE_DIR) + "/RUVO6.arx", "YRHEA04",
                                        "@click OK", target.string(), "^C"});
             return !contains(transcript, "写报告文件失败");
         },
     .mark = "H= 40.00"},
    {.name = "LoftingList",
     .file = "points.txt",
     .write =
         [](const Place& place, const fs::path& target) {
             return contains(loftingExport(place, target, false), "结果数据已成功写入文件");
         },
     .mark = "pt2 = 5.00 , 1.00 , 0.00"},
    {.name = "LoftingDocument",
     .file = "points.doc",
     .write =
         [](const Place& place, const fs::path& target) {
             wp::quit();
             wp::setInstalled(true);
             wp::failCall(0);
             const bool written = contains(loftingExport(place, target, true), "结果数据已成功写入文件");
             wp::quit();
             return written;
         },
     .mark = "word/document.xml"},
    {.name = "Drawing",
     .file = "drawing.dwg",
     .write =
         [](const Place& place, const fs::path& target) {
             std::vector<std::string> lines{"SAVEAS", "", target.string()};
             if (fs::exists(target)) lines.emplace_back("y");
             int status = 0;
             hostTranscript(place, lines, &status);
             return status == 0;
         },
     .mark = "AC1015"},
    {.name = "ResourceSource",
     .file = "out.cpp",
     .write =
         [](const Place& place, const fs::path& target) {
             return runProgram(std::string(CADRC) + " --output " + target.string() + " " +
                               (place.root / "src/strings.rc").string()) == 0;
         },
     .mark = "Generated by cadrc"},
    // The dependency list, long enough to outgrow the source written before it, which goes elsewhere.
    {.name = "ResourceDependencies",
     .file = "out.d",
     .write =
         [](const Place& place, const fs::path& target) {
             return runProgram(std::string(CADRC) + " --output " + (place.root / "build/out.cpp").string() +
                               " --depfile " + target.string() + " " +
                               (place.root / "src/strings.rc").string()) == 0;
         },
     .mark = "strings.rc",
     .beside = {"build/out.cpp"},
     .sizeLimit = 2048},
    {.name = "PreparedResults",
     .file = "K01.TXT",
     .write =
         [](const Place& place, const fs::path& target) {
             return runProgram(std::string(GENERATE_PREPARED) + " " +
                               (place.root / "src/results.tsv").string() + " " +
                               target.parent_path().string()) == 0;
         },
     .mark = "K01",
     .beside = {"host/Rumo/Result/K01.DWG"}},
};

void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

class Replacing : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override {
        place.root = folder.path();
        Entries made{
            {"host/acad.exe", "0755 the host's program"},
            {"host/Rumo/DEMO/HEA01.TXT", "0644 " + kPreparedText},
            {"host/Rumo/Result/.keep", "0644 "},
            {"elsewhere/.keep", "0644 "},
            {"build/.keep", "0644 "},
            {"src/results.tsv", "0644 K01\tRUHEWA1\ttest part\tA=1234567890 B=1234567890 C=1234567890\n"}};
        std::string script = "STRINGTABLE\nBEGIN\n    101, \"a text\"\nEND\n";
        for (int i = 0; i < 20; ++i) {
            const std::string header = std::string(200, 'h') + std::to_string(i) + ".h";
            made["src/" + header] = "0644 ";
            script = "#include \"" + header + "\"\n" + script;
        }
        made["src/strings.rc"] = "0644 " + script;
        cadwin::test::MakeEntries(place.root, made);
    }

    const Writer& writer() const { return GetParam(); }
    fs::path target() const { return place.result() / writer().file; }
    std::string targetName() const { return std::string("host/Rumo/Result/") + writer().file; }

    // Writes the target and checks what the folders hold afterwards: as before, but for the replaced file
    // (the writer's new file, with those permission bits) and what the writer makes beside it.
    void expectReplaced(const Entries& before, const std::string& replaced, const char* mode) {
        ASSERT_TRUE(writer().write(place, target()));
        Entries after = ReadEntries(place.root);
        Entries expected = before;
        for (const std::string& other : writer().beside) {
            EXPECT_TRUE(after.erase(other)) << other;
            expected.erase(other);
        }
        const std::string content = after[replaced];
        EXPECT_TRUE(content.starts_with(std::string(mode) + " ")) << content.substr(0, 40);
        EXPECT_TRUE(contains(content, writer().mark)) << content.substr(0, 200);
        after.erase(replaced);
        expected.erase(replaced);
        EXPECT_EQ(after, expected);
    }

    const FileMask mask;
    const ScratchFolder folder;
    Place place;
};

TEST_P(Replacing, FollowsAChainOfLinksAndKeepsThem) {
    cadwin::test::MakeEntries(place.root, {{targetName(), "-> ../../../elsewhere/link"},
                                           {"elsewhere/link", "-> linked"},
                                           {"elsewhere/linked", "0644 old"}});
    expectReplaced(ReadEntries(place.root), "elsewhere/linked", "0644");
}

TEST_P(Replacing, ALinkToNoFileYetMakesTheFileItNames) {
    cadwin::test::MakeEntries(place.root, {{targetName(), "-> @/elsewhere/made"}});
    expectReplaced(ReadEntries(place.root), "elsewhere/made", "0640");
}

TEST_P(Replacing, APrivateFileStaysPrivate) {
    cadwin::test::MakeEntries(place.root, {{targetName(), "0600 old"}});
    expectReplaced(ReadEntries(place.root), targetName(), "0600");
}

TEST_P(Replacing, TheFilesBesideTheTargetAreTheUsers) {
    const std::string pid = std::to_string(::getpid());
    cadwin::test::MakeEntries(
        place.root, {{targetName(), "0644 old"},
                     {targetName() + ".part", "0644 mine"},
                     {targetName() + ".tmp", "0644 mine too"},
                     {"host/Rumo/Result/." + std::string(writer().file) + "." + pid + ".tmp", "0644 hidden"},
                     {"host/Rumo/Result/other.txt", "0644 other"}});
    expectReplaced(ReadEntries(place.root), targetName(), "0644");
}

TEST_P(Replacing, ANewFileGetsTheUsualPermissionBits) {
    expectReplaced(ReadEntries(place.root), targetName(), "0640");
}

// A file that cannot grow past a size (a full disk, a quota): the writer says it failed, and the earlier
// file is as it was with nothing left beside it.
TEST_P(Replacing, AFailureLeavesTheEarlierFileAndNothingBehind) {
    cadwin::test::MakeEntries(
        place.root, {{targetName(), "0644 the earlier file"}, {targetName() + ".part", "0644 mine"}});
    const Entries before = ReadEntries(place.root);
    bool written = false;
    {
        const cadwin::test::FileSizeLimit limit(writer().sizeLimit);
        written = writer().write(place, target());
    }
    EXPECT_FALSE(written);
    Entries after = ReadEntries(place.root);
    for (const std::string& other : writer().beside) after.erase(other);
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, Replacing, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return info.param.name; });

}  // namespace
