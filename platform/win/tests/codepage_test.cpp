#include <gtest/gtest.h>

#include "cadwin/codepage.h"

namespace {

TEST(CodePage, TextFilesAreGbkWithCrLf) {
    // "三棱锥" in code page 936 is C8 FD C0 E2 D7 B6.
    EXPECT_EQ(cadwin::toTextFile936("三棱锥\nA=40\n"), std::string("\xC8\xFD\xC0\xE2\xD7\xB6\r\nA=40\r\n"));
    // A character code page 936 lacks, and a byte that is not UTF-8, each become one '?'.
    EXPECT_EQ(cadwin::toTextFile936("a\U0001F600b\xFF" "c"), std::string("a?b?c"));
    EXPECT_EQ(cadwin::toTextFile936(""), std::string());
}

}  // namespace
