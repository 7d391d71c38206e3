// CString: the operations the dialogs use, on ASCII and on Chinese text (byte positions throughout).
#include <gtest/gtest.h>

#include "cadui/cstring.h"

namespace {

TEST(CString, FormatsLikePrintf) {
    CString text;
    // "%0.4lf" rounds 1.23456 to 1.2346, and the Chinese argument is copied byte for byte.
    text.Format("%0.4lf|%i|%s", 1.23456, -7, "宋体");
    EXPECT_EQ(text, "1.2346|-7|宋体");
    text.AppendFormat("+%d", 2);
    EXPECT_EQ(text, "1.2346|-7|宋体+2");
    // GetLength counts bytes, so the 300-character argument gives 300.
    text.Format("%s", std::string(300, 'x').c_str());  // longer than any fixed buffer
    EXPECT_EQ(text.GetLength(), 300);
}

TEST(CString, FindsAndCutsByBytes) {
    const CString row = "1.00  2.50  3.00";
    // "1.00" takes bytes 0 to 3, so the first space is at 4.
    const int first = row.Find(' ');
    EXPECT_EQ(first, 4);
    EXPECT_EQ(row.Left(first), "1.00");
    // Mid(4) keeps both spaces at 4 and 5, which is why TrimLeft is needed before the next field
    // starts at 0.
    CString rest = row.Mid(first);
    rest.TrimLeft();
    EXPECT_EQ(rest, "2.50  3.00");
    EXPECT_EQ(rest.Mid(0, rest.Find(' ')), "2.50");
    EXPECT_EQ(row.Right(4), "3.00");
    EXPECT_EQ(row.Find("2.5"), 6);
    EXPECT_EQ(row.Find('x'), -1);
    // The start index is inclusive, and byte 5 is itself the second space.
    EXPECT_EQ(row.Find(' ', 5), 5);
    // The layout is "1.00" at 0 to 3, spaces at 4 and 5, "2.50" at 6 to 9, spaces at 10 and 11, so
    // the last space is at 11.
    EXPECT_EQ(row.ReverseFind(' '), 11);
    // An index past the end, or a negative count, gives an empty string.
    EXPECT_EQ(row.Mid(100), "");
    EXPECT_EQ(row.Left(-1), "");

    const CString path = "C:/程序/acad.exe";
    // The test counts "程序" as 6 bytes, 3 per character: 3 + 6 + 1 = 10.
    EXPECT_EQ(path.Find("acad.exe"), 3 + 6 + 1);
    // Adding 1 to the last '/' index keeps the slash in the folder part.
    EXPECT_EQ(path.Left(path.ReverseFind('/') + 1), "C:/程序/");
}

TEST(CString, ChangesCaseOfAsciiLettersOnly) {
    CString key = "hea01 三棱锥";
    key.MakeUpper();
    EXPECT_EQ(key, "HEA01 三棱锥");
    key.MakeLower();
    EXPECT_EQ(key, "hea01 三棱锥");
    EXPECT_EQ(CString("Abc").CompareNoCase("aBC"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
}

TEST(CString, TrimsReplacesAndCompares) {
    CString text = "  \tHEA01 \r\n";
    text.Trim();
    EXPECT_EQ(text, "HEA01");
    CString folder = "C:/cad/acad.exe";
    // Bytes from the end are stripped while each one is in {a, c, d, e, x, .}, so stripping stops
    // at '/'.
    folder.TrimRight("acdex.");  // a character set, not a suffix
    EXPECT_EQ(folder, "C:/cad/");
    CString dots = "a.b.c";
    // The return value is the number of replacements, one per dot.
    EXPECT_EQ(dots.Replace(".", ".."), 2);
    EXPECT_EQ(dots, "a..b..c");
    // Remove returns how many characters it dropped: the four dots of "a..b..c".
    EXPECT_EQ(dots.Remove('.'), 4);
    EXPECT_EQ(dots, "abc");

    const CString a = "HEA01";
    EXPECT_TRUE(a == "HEA01");
    EXPECT_TRUE("HEA01" == a);
    EXPECT_TRUE(a != CString("HEA02"));
    EXPECT_TRUE(a < CString("HEA02"));
    EXPECT_STREQ(static_cast<const char*>(a + ".TXT"), "HEA01.TXT");
    EXPECT_TRUE(CString().IsEmpty());
}

TEST(CString, LendsABufferToWriteInto) {
    CString text;
    char* buffer = text.GetBuffer(200);
    std::snprintf(buffer, 200, "%s", "/opt/cad/acad.exe");
    // Without an argument, ReleaseBuffer takes the length from the terminator written by snprintf,
    // which gives 17.
    text.ReleaseBuffer();
    EXPECT_EQ(text.GetLength(), 17);
    EXPECT_EQ(text, "/opt/cad/acad.exe");
}

}  // namespace
