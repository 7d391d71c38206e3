// The prepared-result output in a host folder of its own: what lands in Rumo/Result/, and what the user is
// told when something is missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "cadwin/printable.h"
#include "framework/DataOut.h"
#include "support/HostSession.h"

namespace {

namespace fs = std::filesystem;

TEST(DataOut, HostFolderIsTheExecutablesPathTrimmedByTheCharactersOfItsName) {
    EXPECT_EQ(dataout::HostFolderFromExecutable("/opt/host/acad.exe"), "/opt/host/");
    // A folder whose name ends in letters of "acad.exe" keeps them: the trim stops at the '/'.
    EXPECT_EQ(dataout::HostFolderFromExecutable("/opt/cad.exe/acad.exe"), "/opt/cad.exe/");
    EXPECT_EQ(dataout::HostFolderFromExecutable(""), "");
}

// Control characters are judged as characters of UTF-8: the bytes 0x80 to 0x9F inside a Chinese character
// ("三" is E4 B8 89, "锥" E9 94 A5) or after another lead byte (U+0100) are none.
TEST(DataOut, OnlyPlainFileNamesAreKeys) {
    for (const char* key : {"HEA01", "MI05A", "hea09", "三棱锥", "A B", "K\u00A0X", "K\u0100X", "\uFFFD"})
        EXPECT_TRUE(dataout::IsPlainFileName(key)) << key;
    for (const char* key : {"", ".", "..", "../HEA01", "a/b", "a\\b", "tab\there", "bell\a", "del\x7f",
                            "K\u0085X", "\u0080", "K\u009F"}) {
        EXPECT_FALSE(dataout::IsPlainFileName(key)) << cadwin::printable(key);
    }
    EXPECT_FALSE(dataout::IsPlainFileName(std::string("HE\0A01", 6)));
    // Not UTF-8: the key of code page 936 for "测试", a lone continuation byte, a cut character, a NUL
    // written long.
    for (const char* key : {"\xB2\xE2\xCA\xD4", "K\x85X", "K\xE4\xB8", "HE\xC0\x80"})
        EXPECT_FALSE(dataout::IsPlainFileName(key)) << cadwin::printable(key);
}

class DataOutFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("dataout-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Rumo/DEMO");
        fs::create_directories(root / "Rumo/Result");
        std::ofstream(root / "acad.exe") << "";
    }
    void TearDown() override { fs::remove_all(root); }

    std::string run(const CString& key, bool insert = false) {
        cadhost::Options options;
        options.hostFolder = root;
        cadhost::testing::HostSession session({}, false, options);
        CDataOut out;
        out.m_key = key;
        out.CopyTxt();
        if (insert) out.InsertDwg();
        return session.transcript();
    }
    std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path root;
};

TEST_F(DataOutFolder, TextIsCopiedByteForByteAndOverwritten) {
    const std::string bytes("\xC8\xFD\xC0\xE2\xD7\xB6\r\nA=40\r\n\0tail", 17);
    std::ofstream(root / "Rumo/DEMO/HEA01.TXT", std::ios::binary) << bytes;
    std::ofstream(root / "Rumo/Result/HEA01.TXT") << "an older, longer result text";
    EXPECT_EQ(run("HEA01"), "");
    EXPECT_EQ(read(root / "Rumo/Result/HEA01.TXT"), bytes);

    std::ofstream(root / "Rumo/DEMO/EMPTY.TXT") << "";
    EXPECT_EQ(run("EMPTY"), "");
    EXPECT_TRUE(fs::exists(root / "Rumo/Result/EMPTY.TXT"));
    EXPECT_EQ(fs::file_size(root / "Rumo/Result/EMPTY.TXT"), 0u);
}

TEST_F(DataOutFolder, MissingPreparedTextOrResultFolderIsToldAndLeavesNoFile) {
    EXPECT_EQ(run("NOSUCH"), "[message] DEMO文件没有找到!\n[answer] OK\n");
    EXPECT_FALSE(fs::exists(root / "Rumo/Result/NOSUCH.TXT"));

    std::ofstream(root / "Rumo/DEMO/HEA01.TXT") << "text";
    fs::remove_all(root / "Rumo/Result");
    EXPECT_EQ(run("HEA01"), "[message] 建立TEXT文件失败\n[answer] OK\n");
    EXPECT_FALSE(fs::exists(root / "Rumo/Result"));
}

TEST_F(DataOutFolder, KeyThatIsNotAPlainNameDeliversNothing) {
    std::ofstream(root / "Rumo/HEA01.TXT") << "outside the prepared folder";
    // One alert for the refused key; no copy, no insert, no save.
    EXPECT_EQ(run("../HEA01", true), "[alert] 文件名称不合法\n");
    EXPECT_TRUE(fs::is_empty(root / "Rumo/Result"));
}

TEST_F(DataOutFolder, KeyWithANulByteIsNotAPlainName) {
    std::ofstream(root / "Rumo/DEMO/HE.TXT") << "the result of another key";
    EXPECT_EQ(run(std::string("HE\0A01", 6), true), "[alert] 文件名称不合法\n");
    EXPECT_TRUE(fs::is_empty(root / "Rumo/Result"));
}

TEST_F(DataOutFolder, KeyAsLongAsAFileNameCanBeIsDelivered) {
    const std::string key(251, 'K');  // KEY.TXT: 255 bytes, the longest name the file system takes
    std::ofstream(root / "Rumo/DEMO" / (key + ".TXT")) << "text";
    EXPECT_EQ(run(key.c_str()), "");
    EXPECT_EQ(read(root / "Rumo/Result" / (key + ".TXT")), "text");
}

}  // namespace
