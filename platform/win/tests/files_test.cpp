#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "cadwin/files.h"

namespace {

TEST(TemporaryBeside, StaysInTheTargetsFolderWithinTheLongestName) {
    const std::string folder = ::testing::TempDir();
    const std::size_t longest = static_cast<std::size_t>(pathconf(folder.c_str(), _PC_NAME_MAX));
    const struct {
        std::string name;
        const char* prefix;
        const char* suffix;
        std::size_t reserve;
        std::string expected;  // the temporary file's name
    } cases[] = {
        {"KEY.TXT", "", ".part", 0, "KEY.TXT.part"},
        {"a.dwg", ".", ".12.tmp", 0, ".a.dwg.12.tmp"},
        {std::string(longest, 'k'), "", ".part", 0, std::string(longest - 5, 'k') + ".part"},
        {std::string(longest, 'd'), ".", ".7.tmp", 7, "." + std::string(longest - 14, 'd') + ".7.tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string temporary = cadwin::TemporaryBeside(folder + c.name, c.prefix, c.suffix, c.reserve);
        EXPECT_EQ(temporary, folder + c.expected);
        // The name can be made, and so can a writer's own file beside it.
        std::FILE* file = std::fopen((temporary + std::string(c.reserve, 'X')).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
        std::remove((temporary + std::string(c.reserve, 'X')).c_str());
    }
    EXPECT_EQ(cadwin::TemporaryBeside("plain", "", ".part"), "plain.part");
}

}  // namespace
