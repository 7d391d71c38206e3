#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "cadwin/files.h"
#include "support/Folders.h"

namespace {

using cadwin::test::Entries;
using cadwin::test::FileMask;
using cadwin::test::ReadEntries;
using cadwin::test::ReadWhole;
using cadwin::test::ScratchFolder;
namespace fs = std::filesystem;

// What a folder holds before and after one file in it is replaced with "new" by a user who is not the
// superuser; `halfway` writes "ne" and then fails.
TEST(ReplaceFile, KeepsWhatTheUserMadeOfTheFileAndTouchesNothingElse) {
    const struct {
        const char* situation;
        Entries before;
        std::string target;
        bool halfway;
        Entries after;  // empty: as before
        int error;      // 0: replaced; else the file could not be begun, for this reason
    } cases[] = {
        {"a new file gets the usual permission bits", {}, "new.txt", false, {{"new.txt", "0640 new"}}, 0},
        {"a private file stays private", {{"a.txt", "0600 old"}}, "a.txt", false, {{"a.txt", "0600 new"}}, 0},
        {"odd permission bits are kept", {{"a.txt", "0604 old"}}, "a.txt", false, {{"a.txt", "0604 new"}}, 0},
        {"a link is followed and stays a link",
         {{"a.txt", "0600 old"}, {"link", "-> a.txt"}},
         "link",
         false,
         {{"a.txt", "0600 new"}, {"link", "-> a.txt"}},
         0},
        {"a chain of links across folders, each read from its own folder",
         {{"one/link", "-> ../two/link"}, {"two/link", "-> ../three/a.txt"}, {"three/a.txt", "0600 old"}},
         "one/link",
         false,
         {{"one/link", "-> ../two/link"}, {"two/link", "-> ../three/a.txt"}, {"three/a.txt", "0600 new"}},
         0},
        {"a link that holds a whole path",
         {{"link", "-> @/sub/a.txt"}, {"sub/a.txt", "0640 old"}},
         "link",
         false,
         {{"link", "-> @/sub/a.txt"}, {"sub/a.txt", "0640 new"}},
         0},
        {"a link to no file yet makes the file it names",
         {{"link", "-> sub/made.txt"}, {"sub/other", "0644 other"}},
         "link",
         false,
         {{"link", "-> sub/made.txt"}, {"sub/made.txt", "0640 new"}, {"sub/other", "0644 other"}},
         0},
        {"files beside the target, whatever their names, are the user's",
         {{"a.txt", "0644 old"},
          {"a.txt.part", "0644 mine"},
          {"a.txt.tmp", "0644 mine too"},
          {".a.txt.1234.tmp", "0644 hidden"},
          {".a.txt.AAAAAA", "0644 hidden too"}},
         "a.txt",
         false,
         {{"a.txt", "0644 new"},
          {"a.txt.part", "0644 mine"},
          {"a.txt.tmp", "0644 mine too"},
          {".a.txt.1234.tmp", "0644 hidden"},
          {".a.txt.AAAAAA", "0644 hidden too"}},
         0},
        {"a writer that fails leaves the earlier file",
         {{"a.txt", "0600 old"}, {"a.txt.part", "0644 mine"}},
         "a.txt",
         true,
         {},
         EIO},
        {"a writer that fails makes no new file", {{"other", "0644 other"}}, "a.txt", true, {}, EIO},
        {"links in a circle", {{"a", "-> b"}, {"b", "-> a"}}, "a", false, {}, ELOOP},
        {"a folder that is not there", {{"other", "0644 other"}}, "missing/a.txt", false, {}, ENOENT},
        {"a folder at the target", {{"a/inside", "0644 inside"}}, "a", false, {}, EISDIR},
        {"a file the user made read-only", {{"a.txt", "0444 old"}}, "a.txt", false, {}, EACCES},
        {"a link to a file the user may not write",
         {{"a.txt", "0404 old"}, {"link", "-> a.txt"}},
         "link",
         false,
         {},
         EACCES},
    };
    const FileMask mask;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const ScratchFolder folder;
        cadwin::test::MakeEntries(folder.path(), c.before);
        const cadwin::Replacement replaced = cadwin::test::AsAUserWhoIsNotRoot(folder.path(), [&] {
            return cadwin::ReplaceFile((folder.path() / c.target).string(), [&c](std::FILE* file) {
                if (!c.halfway) return std::fputs("new", file) >= 0;
                std::fputs("ne", file);
                errno = EIO;
                return false;
            });
        });
        EXPECT_EQ(ReadEntries(folder.path()), c.after.empty() ? c.before : c.after);
        EXPECT_EQ(static_cast<bool>(replaced), c.error == 0);
        EXPECT_EQ(replaced.opened, c.error == 0 || c.halfway);
        EXPECT_EQ(replaced.error, c.error);
    }
}

TEST(ReplaceFile, NothingIsNoFile) {
    const ScratchFolder folder;
    ASSERT_EQ(::chdir(folder.path().c_str()), 0);
    const cadwin::Replacement replaced = cadwin::ReplaceFile("", "new");
    EXPECT_FALSE(replaced.opened);
    EXPECT_TRUE(ReadEntries(folder.path()).empty());
    ASSERT_EQ(::chdir("/"), 0);
}

// A target whose name is as long as a name can be still gets a new file beside it that can be made.
TEST(ReplaceFile, ANameAsLongAsANameCanBe) {
    const ScratchFolder folder;
    const std::size_t longest = static_cast<std::size_t>(pathconf(folder.path().c_str(), _PC_NAME_MAX));
    const std::string name(longest, 'k');
    EXPECT_TRUE(cadwin::ReplaceFile((folder.path() / name).string(), "first"));
    EXPECT_TRUE(cadwin::ReplaceFile((folder.path() / name).string(), "second"));
    const Entries entries = ReadEntries(folder.path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->first, name);
    EXPECT_TRUE(entries.begin()->second.ends_with(" second"));
}

// Root, who may write any file, replacing a user's read-only file leaves it the user's and read-only.
TEST(ReplaceFile, TheOwnerIsKeptWhereItCanBeGiven) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file away";
    const ScratchFolder folder;
    const fs::path path = folder.path() / "theirs.txt";
    std::ofstream(path) << "old";
    ASSERT_EQ(::chown(path.c_str(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0440), 0);
    EXPECT_TRUE(cadwin::ReplaceFile(path.string(), "new"));
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
    EXPECT_EQ(status.st_mode & 07777, 0440u);
    EXPECT_EQ(ReadWhole(path), "new");
}

// A pipe has no content a new file could stand in for: it takes the text as it comes and stays a pipe.
TEST(ReplaceFile, APipeIsWrittenAndStaysAPipe) {
    const ScratchFolder folder;
    const fs::path pipe = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(cadwin::ReplaceFile(pipe.string(), "through"));
    EXPECT_TRUE(cadwin::AppendToFile(pipe.string(), " and on"));
    char got[32] = "";
    EXPECT_EQ(::read(reader, got, sizeof got - 1), 14);
    EXPECT_STREQ(got, "through and on");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(fs::directory_iterator(folder.path())->path(), pipe);
}

// An append replaces the file with the earlier content and the new bytes: both whole, or the file as it was.
TEST(AppendToFile, AddsToTheFileTheLinkNamesOrLeavesItAsItWas) {
    const FileMask mask;
    const ScratchFolder folder;
    const Entries before{{"report.txt", "0600 one "}, {"link", "-> report.txt"}};
    cadwin::test::MakeEntries(folder.path(), before);
    EXPECT_TRUE(cadwin::AppendToFile((folder.path() / "link").string(), "two"));
    EXPECT_TRUE(cadwin::AppendToFile((folder.path() / "new.txt").string(), "alone"));
    EXPECT_EQ(
        ReadEntries(folder.path()),
        (Entries{{"report.txt", "0600 one two"}, {"link", "-> report.txt"}, {"new.txt", "0640 alone"}}));

    // A file that cannot grow past a size: the append that would take it there is refused whole, and the
    // program goes on as it was, the signal of the limit neither taken nor left blocked.
    cadwin::Replacement appended;
    {
        const cadwin::test::FileSizeLimit limit(10);
        appended = cadwin::AppendToFile((folder.path() / "link").string(), " three");
    }
    sigset_t blocked;
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, nullptr, &blocked), 0);
    EXPECT_FALSE(::sigismember(&blocked, SIGXFSZ));
    EXPECT_TRUE(appended.opened);
    EXPECT_FALSE(appended);
    EXPECT_EQ(appended.error, EFBIG);
    EXPECT_EQ(
        ReadEntries(folder.path()),
        (Entries{{"report.txt", "0600 one two"}, {"link", "-> report.txt"}, {"new.txt", "0640 alone"}}));
}

}  // namespace
