// The lofting-point list saved as a text file: what the file holds, byte for byte against a text written
// by hand, where the file dialog starts, and what the user hears when the file cannot be written.
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "LoftingSession.h"
#include "TextFiles.h"

namespace cadhost {
namespace {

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
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string transcript = run({"@click OK", path});
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousSignal);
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
