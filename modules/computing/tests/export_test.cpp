// The lofting-point list saved as a text file and as a word-processor document: what each holds, against
// texts written by hand and the word processor's own record of the calls; where the file dialog starts; and
// what the user hears when the file cannot be written or the word processor fails.
#include <algorithm>
#include <cstdio>

#include "LoftingSession.h"
#include "TextFiles.h"
#include "ReadDocx.h"
#include "cadoffice/wordprocessor.h"
#include "cadui/window.h"
#include "support/Folders.h"

namespace cadhost {
namespace {

using namespace std::string_literals;
using test::contains;
using test::LoftingTool;
using vo6::test::AsReportFile;
using vo6::test::ReadFile;

class TextExport : public LoftingTool {
protected:
    // The tool with its rows picked (x 5, 1, 5, 3 in list order) and a file name, ready to save.
    void SetUp() override {
        LoftingTool::SetUp();
        std::vector<std::string> lines{"YRZBHQ"};
        for (const std::string& line : picking({"5,1", "1,2,0.5", "5,3", "3.333,4"})) lines.push_back(line);
        lines.emplace_back("@set 201 点 100%d");
        run(lines);
    }
    std::string result(const std::string& name) const { return (folder / "Rumo" / "Result" / name).string(); }
};

TEST_F(TextExport, WritesThePointsSortedByXAfterTheKnownDataInCodePage936) {
    const std::string transcript = run({"@check 214", "@set 212 2.5", "@click OK", ""});
    const std::string path = result("点 100%d.txt");
    EXPECT_TRUE(contains(transcript, "选择文件保存位置及文件名 <" + path + ">: \n")) << transcript;
    EXPECT_TRUE(contains(transcript, "[alert] \n\n    结果数据已成功写入文件 \n\n" + path + "\n"))
        << transcript;
    EXPECT_EQ(ReadFile(path), AsReportFile("****** 展开图放样点坐标值获取 ******\n\n"
                                           "文件名：" +
                                           path +
                                           "\n\n"
                                           "< 1 >已知数据：\n\n"
                                           "获取坐标点数 N = 4 \n"
                                           "Y坐标等分量 Ly = 2.50 mm\n"
                                           "\n< 2 >计算结果：\n\n"
                                           "各点坐标：\n\n"
                                           "pt1 = 1.00 , 2.00 , 0.50  \n"
                                           "pt2 = 3.33 , 4.00 , 0.00  \n"
                                           "pt3 = 5.00 , 1.00 , 0.00  \n"
                                           "pt4 = 5.00 , 3.00 , 0.00  \n"));
    EXPECT_FALSE(fs::exists(path + ".part"));
    // The tool stays open with its list as it was.
    EXPECT_EQ(rows(), (std::vector<std::string>{"5.00  1.00  0.00", "1.00  2.00  0.50", "5.00  3.00  0.00",
                                                "3.33  4.00  0.00"}));
}

// A name as long as the file system takes (255 bytes) is saved: the temporary file beside it must fit too.
TEST_F(TextExport, ANameAsLongAsAFileNameCanBeIsSaved) {
    const std::string path = result(std::string(251, 'p') + ".txt");
    const std::string transcript = run({"@click OK", path});
    EXPECT_TRUE(contains(transcript, "结果数据已成功写入文件")) << transcript;
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Rumo" / "Result"), fs::directory_iterator()), 1);
}

// The name is refused before the file dialog, which would propose it cut at the NUL ("HE.txt"); the line
// meant for the dialog reaches the command prompt, and the tool stays open.
TEST_F(TextExport, ANameWithANulByteIsRefusedAndNothingIsWritten) {
    run({"@set 201 HE\0B01"s});
    const std::string transcript = run({"@click OK", ""});
    EXPECT_EQ(transcript, "Command: @click OK\n[alert] 文件名称不合法\nCommand: \n") << transcript;
    EXPECT_TRUE(fs::is_empty(folder / "Rumo" / "Result"));
    EXPECT_EQ(rows().size(), 4u);
}

TEST_F(TextExport, ACancelledFileDialogWritesNothing) {
    const std::string transcript = run({"@click OK", "^C"});
    EXPECT_FALSE(contains(transcript, "[alert]")) << transcript;
    EXPECT_TRUE(fs::is_empty(folder / "Rumo" / "Result"));
}

TEST_F(TextExport, AFileThatCannotBeCreatedIsSkippedWithoutAWord) {
    const std::string transcript = run({"@click OK", (folder / "nowhere" / "points.txt").string()});
    EXPECT_FALSE(contains(transcript, "[alert]")) << transcript;
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

// A file that stops growing (a full disk, a quota) is a failure, never a success, and the earlier list at
// that path stays whole.
TEST_F(TextExport, AWriteThatFailsIsReportedAndLeavesTheEarlierFile) {
    const std::string path = result("points.txt");
    std::ofstream(path) << "the earlier list";
    run(picking(std::vector<std::string>(40, "123456.789,-98765.4321,5")));
    std::string transcript;
    {
        const cadwin::test::FileSizeLimit limit(512);
        transcript = run({"@click OK", path});
    }
    EXPECT_TRUE(contains(transcript, "[alert] 写报告文件失败\n")) << transcript;
    EXPECT_FALSE(contains(transcript, "结果数据已成功写入文件")) << transcript;
    EXPECT_EQ(ReadFile(path), "the earlier list");
    EXPECT_FALSE(fs::exists(path + ".part"));
}

// No limit of 499 rows: every row is written, in the order a stable sort by x gives.
TEST_F(TextExport, SixHundredPointsAreWrittenEveryOne) {
    struct Row {
        double x, y, z;
    };
    std::vector<Row> all{{5, 1, 0}, {1, 2, 0.5}, {5, 3, 0}, {3.33, 4, 0}};
    std::vector<std::string> points;
    for (int i = 600; i >= 1; --i) {
        points.push_back(std::to_string(i) + "," + std::to_string(2 * i));
        all.push_back({double(i), 2.0 * i, 0});
    }
    run(picking(points));
    const std::string path = result("many.txt");
    run({"@click OK", path});
    std::stable_sort(all.begin(), all.end(), [](const Row& a, const Row& b) { return a.x < b.x; });
    std::string expected;
    char line[100];
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::snprintf(line, sizeof line, "pt%zu = %.2f , %.2f , %.2f  \r\n", i + 1, all[i].x, all[i].y,
                      all[i].z);
        expected += line;
    }
    const std::string text = ReadFile(path);
    EXPECT_TRUE(contains(text, "N = 604 \r\n"));
    ASSERT_GT(text.size(), expected.size());
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
}

}  // namespace
}  // namespace cadhost

namespace cadhost {
namespace {

namespace wp = cadoffice::wordprocessor;
using test::contains;
using test::LoftingTool;

// The word processor starts afresh for each test and is left as it was found.
class DocumentExport : public LoftingTool {
protected:
    void SetUp() override {
        wp::quit();
        wp::setInstalled(true);
        wp::failCall(0);
        wp::clearJournal();
        LoftingTool::SetUp();
        std::vector<std::string> lines{"YRZBHQ"};
        for (const std::string& line : picking({"5,1", "1,2,0.5", "5,3"})) lines.push_back(line);
        for (const char* line : {"@set 201 pts", "@check 216", "@check 214", "@set 212 2.5"})
            lines.emplace_back(line);
        run(lines);
    }
    void TearDown() override {
        LoftingTool::TearDown();
        wp::quit();
        wp::setInstalled(true);
        wp::failCall(0);
        wp::clearJournal();
    }
    std::string result(const std::string& name) const { return (folder / "Rumo" / "Result" / name).string(); }
    std::vector<std::string> calls() const {
        std::vector<std::string> texts;
        for (const wp::Call& call : wp::journal()) texts.push_back(call.text());
        return texts;
    }
};

// The calls of one export, written out from the word processor's table: the second export to the same
// file, named in other letters, first closes the copy the word processor holds from the first one.
TEST_F(DocumentExport, MakesTheWordProcessorsCallsInTheirOrder) {
    run({"@click OK", result("pts.doc")});
    ASSERT_EQ(wp::documentNames(), std::vector<std::string>{result("pts.doc")});
    wp::clearJournal();
    const std::string path = result("PTS.doc");
    run({"@click OK", path});
    std::vector<std::string> expected{
        "Application 23 put (BOOL false)",
        "Application 6 get ()",
        "Documents 2 get ()",
        "Documents 0 method (&I4 1)",
        "Document 29 get ()",
        "Document 1105 method (&I2 0, &I2 0, &I2 0)",
        "Documents 2 get ()",
        "Documents 11 method (&ERROR 0x80020004, &I2 0)",
        "Document 16 get ()",
        "Paragraphs 4 get ()",
        "Paragraph 0 get ()",
        "Range 51 get ()",
        "Words 4 get ()",
        "Range 5 get ()",
        "Font 141 put (R4 14)",
        "Font 130 get ()",
        "Font 130 put (I4 3)",
        "Range 104 method (BSTR \"            ****** 展开图放样点坐标值获取 ******\\n\")",
        "Range 51 get ()",
        "Words 4 get ()",
        "Range 5 get ()",
        "Font 141 put (R4 10.5)",
        "Font 130 put (I4 0)",
        "Range 104 method (BSTR \"文件名：" + path + "\\n\\n\")",
        "Range 104 method (BSTR \"< 1 >已知数据：\\n\\n\")",
        "Range 104 method (BSTR \"获取坐标点数 N = 3 \\n\")",
        "Range 104 method (BSTR \"Y坐标等分量 Ly = 2.50 mm\\n\")",
        "Range 104 method (BSTR \"\\n< 2 >计算结果：\\n\\n\")",
        "Range 104 method (BSTR \"各点坐标：\\n\\n\")",
        "Words 4 get ()",
        "Range 5 get ()",
        "Font 141 put (R4 10.5)",
        "Document 6 get ()",
        "Tables 4 method (DISPATCH Range, I4 3, I4 8)",
    };
    const struct {
        int row, column;
        const char* text;
    } cells[] = {
        {1, 1, "序号"}, {1, 2, "X"},    {1, 3, "Y"},    {1, 4, "Z"},    {1, 5, "序号"},
        {1, 6, "X"},    {1, 7, "Y"},    {1, 8, "Z"},    {2, 1, "1"},    {2, 2, "1.00"},
        {2, 3, "2.00"}, {2, 4, "0.50"}, {2, 5, "2"},    {2, 6, "5.00"}, {2, 7, "1.00"},
        {2, 8, "0.00"}, {3, 1, "3"},    {3, 2, "5.00"}, {3, 3, "3.00"}, {3, 4, "0.00"},
    };
    for (const auto& cell : cells) {
        expected.push_back("Table 17 method (I4 " + std::to_string(cell.row) + ", I4 " +
                           std::to_string(cell.column) + ")");
        expected.emplace_back("Cell 0 get ()");
        expected.push_back("Range 104 method (BSTR \"" + std::string(cell.text) + "\")");
    }
    expected.push_back(
        "Document 102 method (&BSTR \"" + path +
        "\", &ERROR 0x80020004, &I2 0, &BSTR \"\", &I2 1, &BSTR \"\", &I2 0, &I2 0, &I2 0, &I2 0, &I2 0)");
    expected.emplace_back("Application 23 put (BOOL true)");
    EXPECT_EQ(calls(), expected);

    // The word processor shows itself with the new document, the earlier copy closed; nothing is held.
    EXPECT_TRUE(wp::visible());
    EXPECT_EQ(wp::documentNames(), std::vector<std::string>{path});
    EXPECT_EQ(wp::references(), 0);
    EXPECT_EQ(cadoffice::test::ReadDocx(path),
              "P|            ****** 展开图放样点坐标值获取 ******|14b\n"
              "P|文件名：" +
                  path +
                  "|10.5\n"
                  "P||\n"
                  "P|< 1 >已知数据：|10.5\n"
                  "P||\n"
                  "P|获取坐标点数 N = 3 |10.5\n"
                  "P|Y坐标等分量 Ly = 2.50 mm|10.5\n"
                  "P||\n"
                  "P|< 2 >计算结果：|10.5\n"
                  "P||\n"
                  "P|各点坐标：|10.5\n"
                  "P||\n"
                  "T|3|8\n"
                  "C|1|1|序号\nC|1|2|X\nC|1|3|Y\nC|1|4|Z\nC|1|5|序号\nC|1|6|X\nC|1|7|Y\nC|1|8|Z\n"
                  "C|2|1|1\nC|2|2|1.00\nC|2|3|2.00\nC|2|4|0.50\nC|2|5|2\nC|2|6|5.00\nC|2|7|1.00\nC|2|8|0.00\n"
                  "C|3|1|3\nC|3|2|5.00\nC|3|3|3.00\nC|3|4|0.00\n"
                  "P||\n");
}

// A call that fails ends the export with the framework's report of the word processor's words; the word
// processor is shown again and nothing of it is held, whichever call failed.
TEST_F(DocumentExport, AFailingCallEndsTheExportShowsTheWordProcessorAndHoldsNothing) {
    // The first call, one of the loop over the open documents, the heading, a cell, the save.
    for (const int k : {1, 4, 18, 60, 95}) {
        SCOPED_TRACE(k);
        const std::string path = result("fail" + std::to_string(k) + ".doc");
        run({"@click OK", result("earlier.doc")});
        wp::clearJournal();
        wp::failCall(k);
        const std::string transcript = run({"@click OK", path});
        EXPECT_TRUE(contains(transcript, std::string("[message] ") + wp::kRefusedCall + "\n[answer] OK\n"))
            << transcript;
        EXPECT_FALSE(contains(transcript, "结果数据已成功写入文件")) << transcript;
        const std::vector<wp::Call> made = wp::journal();
        ASSERT_GE(made.size(), static_cast<std::size_t>(k));
        EXPECT_TRUE(made[k - 1].failed);
        EXPECT_EQ(made.back().text(), "Application 23 put (BOOL true)");
        EXPECT_TRUE(wp::visible());
        EXPECT_EQ(wp::references(), 0);
        EXPECT_FALSE(fs::exists(path));
        // The tool is still there, its list as it was.
        EXPECT_EQ(rows().size(), 3u);
    }
}

TEST_F(DocumentExport, ANameAsLongAsAFileNameCanBeIsSaved) {
    const std::string path = result(std::string(251, 'p') + ".doc");
    const std::string transcript = run({"@click OK", path});
    EXPECT_TRUE(contains(transcript, "结果数据已成功写入文件")) << transcript;
    EXPECT_FALSE(contains(transcript, "[message]")) << transcript;
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(DocumentExport, WithoutTheWordProcessorTheUserIsToldAndNothingIsWritten) {
    wp::setInstalled(false);
    const std::string transcript = run({"@click OK", result("pts.doc")});
    EXPECT_TRUE(contains(transcript,
                         "\n正在写文件，请耐心等待……\n[message] \n创建文件失败！请确定已经安装Microsoft "
                         "Word 97或Word2000。\n[answer] OK\n"))
        << transcript;
    EXPECT_TRUE(wp::journal().empty());
    EXPECT_FALSE(fs::exists(result("pts.doc")));
}

// The export queues "(princ) " as the tool's buttons queue their calls: with the host's frame made the
// active window first, which the tool hears as a change of activation (and its draw button with it).
TEST_F(DocumentExport, LeavesTheHostsFrameActiveAsEveryQueuedCallDoes) {
    run({"@activate", "@check 208"});
    ASSERT_EQ(show({209}), "209 \"绘制\" disabled\n");
    HWND tool = cadui::newestModelessDialog();
    ASSERT_EQ(cadui::activeWindow(), tool);
    run({"@click OK", result("pts.doc")});
    EXPECT_EQ(cadui::activeWindow(), tool->parent);  // the host's frame
    EXPECT_EQ(show({209}), "209 \"绘制\"\n");
}

TEST_F(DocumentExport, SixHundredPointsFillATableOfThreeHundredAndThreeRows) {
    std::vector<std::string> points;
    for (int i = 1; i <= 600; ++i) points.push_back(std::to_string(1000 + i) + "," + std::to_string(i));
    run(picking(points));
    const std::string path = result("many.doc");
    run({"@click OK", path});
    const std::string document = cadoffice::test::ReadDocx(path);
    // 603 points: the header and 302 rows of two, the last one half full.
    EXPECT_TRUE(contains(document, "\nT|303|8\n")) << document.substr(0, 2000);
    EXPECT_TRUE(contains(document, "\nC|303|1|603\nC|303|2|1600.00\nC|303|3|600.00\nC|303|4|0.00\nP||\n"));
    EXPECT_TRUE(contains(document, "\nC|2|1|1\nC|2|2|1.00\nC|2|3|2.00\nC|2|4|0.50\nC|2|5|2\nC|2|6|5.00\n"));
    EXPECT_EQ(wp::references(), 0);
}

}  // namespace
}  // namespace cadhost
