// Every writer that replaces a user's file, each in the situations a replacement must respect: a link at the
// target is followed and stays a link, a private file stays private, the files beside the target are left
// alone whatever their names, a file the user may not write is not opened, a failure (a file-size limit)
// leaves the earlier file as it was and nothing behind while the program goes on, and a new file gets the
// permission bits any new file gets. Each writer is driven the way its users drive it: the result text copy
// and the host's SAVEAS in a host of the test's own, the report and the lofting exports through the
// computing module's commands, cadrc and the prepared results as the programs they are.
#include <gtest/gtest.h>

#include <fcntl.h>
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

// What a writer told its user, and whether the program it runs in went on.
struct Told {
    bool wrote = false;   // it says it wrote the file (a writer that says nothing of success: no failure)
    bool wentOn = false;  // the host took a command after it; a program ended with a status of its own
    std::string words;    // the host's transcript, or a program's error output
};

// A Told as text and back, to come from a process of its own.
std::string packed(const Told& told) {
    return std::string{told.wrote ? '1' : '0', told.wentOn ? '1' : '0'} + told.words;
}

Told unpacked(const std::string& text) {
    if (text.size() < 2) return {.words = "(no answer)"};
    return {.wrote = text[0] == '1', .wentOn = text[1] == '1', .words = text.substr(2)};
}

// Drives a host of the test's own (`drive` says whether the writer says it wrote), then gives it one more
// command: a host that goes on answers it (in capitals, as it reads symbols, unlike the command's echo).
Told inHost(const Place& place, const std::function<bool(cadhost::testing::HostSession&)>& drive) {
    cadhost::Options options;
    options.hostFolder = place.host();
    options.supportFolders = {fs::path(STAGE_DIR) / "Support"};
    cadhost::testing::HostSession session({}, false, options);
    Told told;
    told.wrote = drive(session);
    told.words = session.takeTranscript();
    session.run({"(princ (quote goes-on))"});
    told.wentOn = contains(session.takeTranscript(), "GOES-ON");
    return told;
}

// Runs a program as the build runs it: its error output, and how it ended.
Told runProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int channel[2];
    if (::pipe(channel) != 0) return {.words = "(no pipe)"};
    const pid_t child = ::fork();
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_WRONLY);
        if (nothing < 0 || ::dup2(nothing, STDOUT_FILENO) < 0 || ::dup2(channel[1], STDERR_FILENO) < 0)
            ::_exit(126);
        ::close(channel[0]);
        ::close(channel[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(channel[1]);
    Told told;
    told.words = cadwin::test::ReadToEnd(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    told.wentOn = WIFEXITED(status);
    told.wrote = told.wentOn && WEXITSTATUS(status) == 0;
    if (!told.wentOn) told.words += "(ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return told;
}

// The computing module's alerts: a point list written, a report or a point list that could not be.
constexpr char kPointsWritten[] = "结果数据已成功写入文件";
constexpr char kWriteFailed[] = "写报告文件失败";

// The computing module's lofting tool with two rows picked, saving them to `target` as a list or a document.
Told loftingExport(const Place& place, const fs::path& target, bool document) {
    return inHost(place, [&](cadhost::testing::HostSession& session) {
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
        session.run(lines);
        return contains(session.transcript(), kPointsWritten);
    });
}

struct Writer {
    const char* name;
    const char* file;  // the target's name in the result folder
    std::function<Told(const Place&, const fs::path& target)> write;
    std::string mark;  // a text every file the writer writes holds
    // What the writer says of a file it could not write, and of one it could not open (nothing: it passes
    // over the file without a word); "@" stands for the target's path.
    std::string failed;
    std::string unopened = {};
    std::vector<std::string> beside = {};  // what else the writer makes, relative to the case's root
    rlim_t sizeLimit = 64;                 // a file size the writer cannot write the target within
};

const std::string kPreparedText = "prepared text of HEA01\r\n" + std::string(200, '=') + "\r\n";

const Writer kWriters[] = {
    {.name = "ResultTextCopy",
     .file = "HEA01.TXT",
     .write =
         [](const Place& place, const fs::path&) {
             return inHost(place, [](cadhost::testing::HostSession& session) {
                 CDataOut out;
                 out.m_key = "HEA01";
                 out.CopyTxt();
                 return session.transcript().empty();
             });
         },
     .mark = kPreparedText,
     .failed = "建立TEXT文件失败",
     .unopened = "建立TEXT文件失败"},
    {.name = "Report",
     .file = "report.txt",
     .write =
         [](const Place& place, const fs::path& target) {
             return inHost(place, [&target](cadhost::testing::HostSession& session) {
                 session.run({"LOAD " + std::string(STAGE_DIR) + "/RUVO6.arx", "YRHEA04", "@click OK",
                              target.string(), "^C"});
                 return !contains(session.transcript(), kWriteFailed);
             });
         },
     .mark = "H= 40.00",
     .failed = kWriteFailed},
    {.name = "LoftingList",
     .file = "points.txt",
     .write = [](const Place& place, const fs::path& target) { return loftingExport(place, target, false); },
     .mark = "pt2 = 5.00 , 1.00 , 0.00",
     .failed = kWriteFailed},
    {.name = "LoftingDocument",
     .file = "points.doc",
     .write =
         [](const Place& place, const fs::path& target) {
             wp::quit();
             wp::setInstalled(true);
             wp::failCall(0);
             const Told told = loftingExport(place, target, true);
             wp::quit();
             return told;
         },
     .mark = "word/document.xml",
     .failed = "The document cannot be saved as @: File too large",
     .unopened = "The document cannot be saved as @: Permission denied"},
    {.name = "Drawing",
     .file = "drawing.dwg",
     .write =
         [](const Place& place, const fs::path& target) {
             return inHost(place, [&target](cadhost::testing::HostSession& session) {
                 std::vector<std::string> lines{"SAVEAS", "", target.string()};
                 if (fs::exists(target)) lines.emplace_back("y");
                 return session.run(lines) == 0;
             });
         },
     .mark = "AC1015",
     .failed = "Cannot save @: File too large.",
     .unopened = "Cannot save @: Permission denied."},
    {.name = "ResourceSource",
     .file = "out.cpp",
     .write =
         [](const Place& place, const fs::path& target) {
             return runProgram(
                 {CADRC, "--output", target.string(), (place.root / "src/strings.rc").string()});
         },
     .mark = "Generated by cadrc",
     .failed = "cannot write @",
     .unopened = "cannot write @"},
    // The dependency list, long enough to outgrow the source written before it, which goes elsewhere.
    {.name = "ResourceDependencies",
     .file = "out.d",
     .write =
         [](const Place& place, const fs::path& target) {
             return runProgram({CADRC, "--output", (place.root / "build/out.cpp").string(), "--depfile",
                                target.string(), (place.root / "src/strings.rc").string()});
         },
     .mark = "strings.rc",
     .failed = "cannot write @",
     .unopened = "cannot write @",
     .beside = {"build/out.cpp"},
     .sizeLimit = 2048},
    {.name = "PreparedResults",
     .file = "K01.TXT",
     .write =
         [](const Place& place, const fs::path& target) {
             return runProgram({GENERATE_PREPARED, (place.root / "src/results.tsv").string(),
                                target.parent_path().string()});
         },
     .mark = "K01",
     .failed = "cannot write @",
     .unopened = "cannot write @",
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
        ASSERT_TRUE(writer().write(place, target()).wrote);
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

    // Checks that the folders hold what they held before, but for what the writer makes beside the target.
    void expectAsBefore(const Entries& before) {
        Entries after = ReadEntries(place.root);
        for (const std::string& other : writer().beside) after.erase(other);
        EXPECT_EQ(after, before);
    }

    // One of the writer's texts, with the target's path in it.
    std::string said(std::string text) const {
        if (const std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, target());
        return text;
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

// A file that cannot grow past a size (a full disk, a quota, a shell's `ulimit -f`): the writer says it
// failed as it says of any write that fails, the earlier file is as it was with nothing left beside it, and
// the program goes on.
TEST_P(Replacing, AFailureLeavesTheEarlierFileAndNothingBehind) {
    cadwin::test::MakeEntries(
        place.root, {{targetName(), "0644 the earlier file"}, {targetName() + ".part", "0644 mine"}});
    const Entries before = ReadEntries(place.root);
    Told told;
    {
        const cadwin::test::FileSizeLimit limit(writer().sizeLimit);
        told = writer().write(place, target());
    }
    EXPECT_FALSE(told.wrote);
    EXPECT_TRUE(told.wentOn) << told.words;
    EXPECT_TRUE(contains(told.words, said(writer().failed))) << told.words;
    expectAsBefore(before);
}

// A file the user made read-only, in a folder of their own, is a file the writer cannot open: it stays as it
// was, nothing is left beside it, and the writer does what it does with such a file: it passes over it
// without a word, or it says that it failed and why. Only a user who is not the superuser meets it.
TEST_P(Replacing, AFileTheUserMayNotWriteIsNotOpened) {
    cadwin::test::MakeEntries(place.root, {{targetName(), "0444 the earlier file"}});
    const Entries before = ReadEntries(place.root);
    const Told told = unpacked(cadwin::test::AsAUserWhoIsNotRoot(
        place.root, [this] { return packed(writer().write(place, target())); }));
    EXPECT_TRUE(told.wentOn) << told.words;
    if (writer().unopened.empty()) {
        EXPECT_FALSE(contains(told.words, said(writer().failed))) << told.words;
        EXPECT_FALSE(contains(told.words, kPointsWritten)) << told.words;
    } else {
        EXPECT_FALSE(told.wrote);
        EXPECT_TRUE(contains(told.words, said(writer().unopened))) << told.words;
    }
    expectAsBefore(before);
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, Replacing, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return info.param.name; });

}  // namespace
