/*
 * Tests line cutting, running each case three ways: through LineReader on a string stream, and
 * through LineCutter fed in pieces of 1 and of 4096 bytes. All three must give the same texts,
 * numbers and too-long flags. Reading /dev/zero shows that an endless line is refused at the
 * limit, with the message a console gives for it. openScript is checked on a plain file, a folder,
 * a missing file and a path that runs through a file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cadwin/lines.h"

namespace {

using cadwin::InputLine;
using cadwin::kLineLimit;

// tooLong defaults to false, so most cases list only a text and a number.
struct Expected {
    std::string text;
    int number;
    bool tooLong = false;
};

std::vector<InputLine> readAll(const std::string& input) {
    std::istringstream in(input);
    cadwin::LineReader reader(in);
    std::vector<InputLine> lines;
    while (std::optional<InputLine> line = reader.next()) lines.push_back(std::move(*line));
    return lines;
}

// The same input as it comes from a terminal, in pieces of any size.
std::vector<InputLine> cutAll(const std::string& input, std::size_t piece) {
    cadwin::LineCutter cutter;
    std::vector<InputLine> lines;
    // The piece size changes only how the input is walked. The cutter sees the same bytes, so its
    // lines must match those of readAll.
    for (std::size_t at = 0; at < input.size(); at += piece) {
        for (const char c : std::string_view(input).substr(at, piece)) {
            if (cutter.put(c)) lines.push_back(cutter.take());
        }
    }
    // end() gives a last line that lacks its line end, just as next() does at the end of the
    // stream.
    if (cutter.end()) lines.push_back(cutter.take());
    return lines;
}

void expectLines(const std::vector<InputLine>& lines, const std::vector<Expected>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The size is compared on its own, and the text through EXPECT_TRUE, so a failing line of
        // 128 KiB prints only 40 bytes.
        EXPECT_EQ(lines[i].text.size(), expected[i].text.size()) << i;
        EXPECT_TRUE(lines[i].text == expected[i].text) << i << ": " << lines[i].text.substr(0, 40);
        EXPECT_EQ(lines[i].number, expected[i].number) << i;
        EXPECT_EQ(lines[i].tooLong, expected[i].tooLong) << i;
    }
}

TEST(LineReader, CutsLinesAtTheirLimitWithoutHoldingTheRest) {
    const std::string atLimit(kLineLimit, 'Q');
    // 10 MiB without a line end, many times the limit: the rest of a long line must be skipped,
    // not held.
    const std::string endless(10 << 20, 'Q');
    const struct {
        const char* name;
        std::string input;
        std::vector<Expected> lines;
    } cases[] = {
        {"line ends, comments and a last line without its end",
         "a\r\nb\n; c\n  ;d\n\n\te \r\r\nf",
         {{"a", 1}, {"b", 2}, {"", 5}, {"\te ", 6}, {"f", 7}}},
        {"one byte under the limit", atLimit.substr(1) + "\nnext\n", {{atLimit.substr(1), 1}, {"next", 2}}},
        {"at the limit", atLimit + "\nnext\n", {{atLimit, 1}, {"next", 2}}},
        {"at the limit, with CR LF", atLimit + "\r\nnext\n", {{atLimit, 1}, {"next", 2}}},
        {"one byte over the limit", atLimit + "Q\nnext\n", {{atLimit, 1, true}, {"next", 2}}},
        {"a CR over the limit that ends no line", atLimit + "\rQ\n", {{atLimit, 1, true}}},
        {"a long line between good ones",
         "first\n" + endless + "\nnext\n; comment\nlast\n",
         {{"first", 1}, {atLimit, 2, true}, {"next", 3}, {"last", 5}}},
        {"a long last line without its end", "first\n" + endless, {{"first", 1}, {atLimit, 2, true}}},
        {"a long comment", ";" + endless + "\nnext", {{";" + atLimit.substr(1), 1, true}, {"next", 2}}},
        // As editors on Windows write a script: a byte-order mark first, and CR LF line ends.
        {"a byte-order mark and CR LF line ends", "\xEF\xBB\xBF(princ)\r\nb\r\n", {{"(princ)", 1}, {"b", 2}}},
        {"a byte-order mark before a comment", "\xEF\xBB\xBF; c\r\nb", {{"b", 2}}},
        {"a byte-order mark alone", "\xEF\xBB\xBF", {}},
        {"a byte-order mark before an empty line", "\xEF\xBB\xBF\nb", {{"", 1}, {"b", 2}}},
        {"a byte-order mark only at the start of the input",
         "a\n\xEF\xBB\xBF\xEF\xBB\xBF\nb\xEF\xBB\xBF\n",
         {{"a", 1}, {"\xEF\xBB\xBF\xEF\xBB\xBF", 2}, {"b\xEF\xBB\xBF", 3}}},
        {"a second byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF", {{"\xEF\xBB\xBF", 1}}},
        {"the start of a byte-order mark", "\xEF\xBB\xBE\n\xEF\xBB", {{"\xEF\xBB\xBE", 1}, {"\xEF\xBB", 2}}},
        {"a first line that starts like a byte-order mark", "\xEF\xBB\nb", {{"\xEF\xBB", 1}, {"b", 2}}},
        {"a first byte of a byte-order mark alone", "\xEF", {{"\xEF", 1}}},
        {"a byte-order mark before a long line", "\xEF\xBB\xBF" + endless, {{atLimit, 1, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectLines(readAll(c.input), c.lines);
        // 4096 is smaller than the limit, so a long line spans many pieces.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}})
            expectLines(cutAll(c.input, piece), c.lines);
    }
}

// A device that gives without end and never a line end: the first line is refused once it passes the limit.
TEST(LineReader, EndsOnADeviceWithoutLineEnds) {
    // /dev/zero gives NUL bytes without end; that next() returns at all shows the read stops at
    // the limit.
    std::ifstream zero("/dev/zero");
    ASSERT_TRUE(zero.is_open());
    cadwin::LineReader reader(zero);
    const std::optional<InputLine> line = reader.next();
    ASSERT_TRUE(line.has_value());
    EXPECT_TRUE(line->tooLong);
    EXPECT_EQ(line->number, 1);
    // Exactly kLineLimit NULs: nothing past the limit was kept.
    EXPECT_EQ(line->text, std::string(kLineLimit, '\0'));
    std::string nuls;
    // inQuotes keeps 80 bytes, each NUL escaped as \x00, followed by "..." for the cut.
    for (int i = 0; i < 80; ++i) nuls += "\\x00";
    EXPECT_EQ(cadwin::tooLongMessage(*line), "The line \"" + nuls + "...\" is longer than 131072 bytes.");
}

TEST(OpenScript, SaysWhyAPathGivesNoScript) {
    namespace fs = std::filesystem;
    // A folder for each process, so test runs going at the same time share no files.
    const fs::path folder = fs::path(::testing::TempDir()) / ("lines_test_" + std::to_string(::getpid()));
    fs::create_directories(folder / "folder.scr");
    std::ofstream(folder / "plain.scr") << "LINE\n";
    const struct {
        fs::path path;
        const char* why;  // nothing: it opens
    } cases[] = {
        {folder / "plain.scr", nullptr},
        {folder / "folder.scr", "it is a folder"},
        {folder / "none.scr", "No such file or directory"},
        {folder / "plain.scr" / "x.scr", "Not a directory"},
    };
    // The last two reasons are strerror's texts for ENOENT and ENOTDIR, as the C library words
    // them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::ifstream file;
        std::string message;
        EXPECT_EQ(cadwin::openScript(file, c.path.string(), message), c.why == nullptr);
        // These paths hold nothing that printable escapes, so the message quotes them unchanged.
        EXPECT_EQ(message,
                  c.why == nullptr ? "" : "cannot read the script " + c.path.string() + ": " + c.why);
    }
    // Removes the folder and everything made in it.
    fs::remove_all(folder);
}

}  // namespace
