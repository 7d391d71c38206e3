/*
 * Exercises CReportOut: its section writers fill a text file in a fresh temporary folder, and the
 * bytes are compared with golden files or with expected text passed through AsReportFile, since
 * the file holds CR LF lines in code page 936. A HostRecorder stands in for the host, supplying
 * file-dialog answers and existing files and recording alerts, file requests and commands. Further
 * tests cover field padding, default save paths, the save-as command and the case helpers.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Helicoid.h"
#include "HostRecorder.h"
#include "ReportOut.h"
#include "Star.h"
#include "Text.h"
#include "TextFiles.h"
#include "support/Folders.h"
#include "Transition.h"

namespace vo6 {
namespace {

namespace fs = std::filesystem;
using test::AsReportFile;
using test::HostRecorder;
using test::ReadFile;

// The golden texts hold an @PATH@ marker where the report echoes its own path; the first marker,
// six characters long, is replaced by this run's temporary path.
std::string Golden(const std::string& name, const std::string& path) {
    std::string text = ReadFile(fs::path(VO6_TEST_DATA) / name);
    const std::size_t at = text.find("@PATH@");
    EXPECT_NE(at, std::string::npos);
    text.replace(at, 6, path);
    return AsReportFile(text);
}

class ReportFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vo6-report-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // A path with a '%' and a Chinese character in it: both must reach the report as they are.
    std::string PathOf(const std::string& name) const { return (m_dir / ("报告%d%s" + name)).string(); }

    fs::path m_dir;
    // Lives for the whole test, so alerts raised by the report calls can be checked through
    // m_host.alerts.
    HostRecorder m_host;
};

TEST_F(ReportFiles, TransitionReportAtTheDefaults) {
    CReportOut report;
    report.m_key = "HEB04";
    report.m_txtPath = PathOf("HEB04.txt");
    const TransitionInputs in{20, 80, 40, 16};
    WriteTransitionInputs(report, in);
    WriteTransitionResults(report, *ComputeTransition(in));
    const std::string bytes = ReadFile(report.m_txtPath);
    EXPECT_EQ(bytes, Golden("HEB04.txt", report.m_txtPath));
    // 天 and 圆 in code page 936, independently of any converter.
    EXPECT_TRUE(bytes.starts_with("\r\n**********  \xCC\xEC \xD4\xB2 "));
    EXPECT_TRUE(m_host.alerts.empty());
}

TEST_F(ReportFiles, StarReportAtTheDefaultsPrintsTheHeightAsTheNumberItIs) {
    CReportOut report;
    report.m_txtPath = PathOf("HEA04.txt");
    const StarInputs in{40, 100};
    WriteStarInputs(report, in);
    WriteStarResults(report, *ComputeStar(in));
    EXPECT_EQ(ReadFile(report.m_txtPath), Golden("HEA04.txt", report.m_txtPath));

    // A second report with only the input section: 40.9 must appear as 40.90, followed by six
    // blanks and the next item's number.
    CReportOut low;
    low.m_txtPath = PathOf("low.txt");
    WriteStarInputs(low, {40.9, 100});
    EXPECT_NE(ReadFile(low.m_txtPath).find(AsReportFile("1.五角星高   H= 40.90      2.")), std::string::npos);
}

TEST_F(ReportFiles, HelicoidReportAtTheDefaults) {
    CReportOut report;
    report.m_key = "mi01";
    report.m_txtPath = PathOf("mi01.txt");
    const HelicoidInputs in;
    WriteHelicoidReport(report, in, *ComputeHelicoid(in));
    EXPECT_EQ(ReadFile(report.m_txtPath), Golden("MI01.txt", report.m_txtPath));
}

// The input rows of a report whose labels and values are set item by item.
std::string InputRows(CReportOut& report) {
    // The title and the input section's head lines precede the rows; the head is checked here once
    // so each case below compares only the rows.
    report.m_title = "T";
    report.WriteInputSection();
    const std::string bytes = ReadFile(report.m_txtPath);
    const std::string head = AsReportFile("\nT\n\n㈠：输入数据：\n数据文件名称：" + report.m_txtPath + "\n");
    EXPECT_TRUE(bytes.starts_with(head));
    // std::min keeps the start inside the text if the file is shorter than the head, so a short
    // file fails the expectation instead of throwing.
    return bytes.substr(std::min(head.size(), bytes.size()));
}

// Items pair up as rows (1,2), (3,4) up to (9,10), and the text "null" marks a label as absent. A
// null first label drops the whole row; a null second label leaves the first item alone. In the
// first case (1,2), (5,6) and (9,10) vanish, (3,4) prints c=3.00, and (7,8) prints both, six
// blanks apart. A count of 1 or more replaces item 1's value as a whole number, followed by
// sixteen blanks.
TEST_F(ReportFiles, InputRowsFollowTheirLabelsAndTheCount) {
    const struct {
        const char* what;
        std::array<const char*, 10> labels;
        int count;
        const char* rows;
    } cases[] = {
        {"a first label null leaves its row out, row 1 too",
         {"null", "b=", "c=", "null", "null", "f=", "g=", "h=", "null", "j="},
         0,
         "c=3.00\r\ng=7.00      h=8.00\r\n"},
        {"no count: value 1 with two decimals",
         {"a=", "null", "null", "", "null", "", "null", "", "null", ""},
         0,
         "a=1.00\r\n"},
        {"a count below 1 is no count",
         {"a=", "b=", "null", "", "null", "", "null", "", "null", ""},
         -4,
         "a=1.00      b=2.00\r\n"},
        {"a count and label 2 null: the count alone",
         {"a=", "null", "null", "", "null", "", "null", "", "null", ""},
         12,
         "a=12\r\n"},
        {"a count and label 2: sixteen blanks",
         {"a=", "b=", "null", "", "null", "", "null", "", "null", ""},
         12,
         "a=12                b=2.00\r\n"},
        {"an empty label is printed, it is not null",
         {"", "", "null", "", "null", "", "null", "", "null", ""},
         0,
         "1.00      2.00\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CReportOut report;
        report.m_txtPath = PathOf("rows.txt");
        for (int i = 0; i < 10; ++i) {
            report.m_labels[i] = c.labels[i];
            report.m_values[i] = i + 1;
        }
        report.m_count = c.count;
        EXPECT_EQ(InputRows(report), c.rows);
    }
}

TEST_F(ReportFiles, SectionWritersAppendTheirLines) {
    CReportOut report;
    report.m_txtPath = PathOf("sections.txt");
    report.m_labels = {"甲", "null", "乙", "丙", "丁"};
    std::vector<Point3> points(10);
    // Point i is (i + 0.5, -i, 0.004), so each row shows its index and z prints as 0.00.
    for (int i = 0; i < 10; ++i) points[i] = {i + 0.5, -1.0 * i, 0.004};
    report.WriteText("start\n");
    // The first argument counts points and the second names the first one: (3, 6) writes pt6 to
    // pt8, the one-argument form starts at pt1, and each call repeats the section head.
    report.WriteNodeCoords(3, 6, points);
    report.WriteNodeCoords(2, points);
    report.WriteNodeCoords(5, 8, points);  // runs past the table: stops at its end
    // Entry 0 is skipped: the two lengths come from entries 1 and 2, with 1.005 printed as 1.00,
    // and 0 is returned when the write succeeds.
    EXPECT_EQ(report.WriteSegmentLengths(2, std::vector<double>{99, 1.005, 2.5}), 0);
    EXPECT_EQ(report.WriteAngles(1, std::vector<double>{99, 90}), 0);
    report.WriteTextLine("line");
    EXPECT_EQ(report.WriteRemarks(), 0);
    report.AppendText("end");
    const std::string head = "㈡：计算结果：\n1：各节点坐标：\n";
    EXPECT_EQ(ReadFile(report.m_txtPath),
              AsReportFile("start\n" + head +
                           "pt6 = 6.50,-6.00,0.00  \npt7 = 7.50,-7.00,0.00  \npt8 = 8.50,-8.00,0.00  \n" +
                           head + "pt1 = 1.50,-1.00,0.00  \npt2 = 2.50,-2.00,0.00  \n" + head +
                           "pt8 = 8.50,-8.00,0.00  \npt9 = 9.50,-9.00,0.00  \n"
                           "2：各线段长度：\n1# = 1.00\n2# = 2.50\n"
                           "2：各夹角角度\n1# 角 = 90.00°\n"
                           "line\n甲乙丙备 注:\n甲乙丙end"));
}

// WriteText truncates the file while AppendText adds to it; each newline is written as CR LF.
TEST_F(ReportFiles, WriteTextStartsTheFileAfresh) {
    CReportOut report;
    report.m_txtPath = PathOf("fresh.txt");
    report.WriteText("one\n");
    report.AppendText("two\n");
    report.WriteText("three\n");
    EXPECT_EQ(ReadFile(report.m_txtPath), "three\r\n");
}

TEST_F(ReportFiles, ACharacterTheCodePageLacksBecomesAQuestionMark) {
    CReportOut report;
    report.m_txtPath = PathOf("odd.txt");
    // The literal is split so the \xff escape does not swallow the following c; the emoji and the
    // lone 0xFF byte each become one '?'.
    report.WriteText(
        "a😀b\xff"
        "c㈠\n");
    EXPECT_EQ(ReadFile(report.m_txtPath), "a?b?c\xA2\xE5\r\n");
}

// Each call opens the file anew: with no path or a missing folder the writers return 0, create
// nothing and raise no alert, and once the folder exists the next append succeeds.
TEST_F(ReportFiles, AReportThatCannotBeOpenedIsSkippedSilentlyAndTriedAgainLater) {
    CReportOut report;
    EXPECT_EQ(report.WriteInputSection(), 0);  // no path chosen
    report.WriteText("x");
    report.m_txtPath = (m_dir / "missing" / "r.txt").string();
    EXPECT_EQ(report.WriteInputSection(), 0);
    report.WriteNodeCoords(1, std::vector<Point3>(2));
    EXPECT_EQ(report.WriteSegmentLengths(1, std::vector<double>(2)), 0);
    EXPECT_FALSE(fs::exists(report.m_txtPath));
    fs::create_directory(m_dir / "missing");
    report.AppendText("later\n");
    EXPECT_EQ(ReadFile(report.m_txtPath), "later\r\n");
    EXPECT_TRUE(m_host.alerts.empty());
}

// Writes to /dev/full fail for lack of space: the section writers return EOF, yet three failing
// writes yield a single alert.
TEST_F(ReportFiles, AWriteThatFailsIsReportedOnce) {
    CReportOut report;
    report.m_txtPath = "/dev/full";
    report.m_title = "T";
    report.m_labels = {"null", "null", "null", "null", "null", "null", "null", "null", "null", "null"};
    EXPECT_EQ(report.WriteInputSection(), EOF);
    EXPECT_EQ(report.WriteSegmentLengths(1, std::vector<double>(2)), EOF);
    report.WriteText("x");
    EXPECT_EQ(m_host.alerts, std::vector<std::string>{"写报告文件失败"});
}

// A section that cannot be written (a disk that fills up, a quota) leaves the report as the sections before
// it made it, not with half a section at its end; a later section that fits goes on from there.
TEST_F(ReportFiles, ASectionThatFailsLeavesTheReportAsTheSectionsBeforeIt) {
    CReportOut report;
    report.m_txtPath = PathOf("sections.txt");
    report.WriteText("input section\n");
    const std::string before = ReadFile(report.m_txtPath);
    {
        // While the limit object is in scope the file may grow only eight bytes past the input
        // section, too little for either section written inside it.
        const cadwin::test::FileSizeLimit limit(before.size() + 8);
        EXPECT_EQ(report.WriteSegmentLengths(2, std::vector<double>{0, 1, 2}), EOF);
        report.AppendText("a section longer than the room left\n");
    }
    EXPECT_EQ(ReadFile(report.m_txtPath), before);
    EXPECT_EQ(m_host.alerts, std::vector<std::string>{"写报告文件失败"});
    report.AppendText("end\n");
    EXPECT_EQ(ReadFile(report.m_txtPath), AsReportFile("input section\nend\n"));
    // Only the report remains in the folder, so the failed sections leave no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// Fields are right-aligned to the width and never cut: 3.14159 in 8 becomes four blanks and 3.14,
// -1234.50 overruns a width of 3, and a negative width means no padding.
TEST(FormatFields, PadTheTextToTheWidth) {
    HostRecorder host;
    CReportOut report;
    report.FormatRealField(3.14159, 8);
    EXPECT_EQ(report.m_padded, "    3.14");
    report.FormatRealField(-1234.5, 3);
    EXPECT_EQ(report.m_padded, "-1234.50");
    report.FormatIntField(42, 5);
    EXPECT_EQ(report.m_padded, "   42");
    report.FormatIntField(-7, -3);
    EXPECT_EQ(report.m_padded, "-7");
    // A NaN value is refused with an alert and leaves m_padded as the previous call made it.
    report.FormatRealField(NAN, 8);
    EXPECT_EQ(report.m_padded, "-7");
    EXPECT_EQ(host.alerts, std::vector<std::string>{"转变字符失败"});
}

// The proposal is the host program's folder plus Rumo/Result plus the key, with no extension; with
// an empty host program path it is the key alone.
TEST(SavePaths, StartInTheHostsResultFolderUnderTheKey) {
    EXPECT_EQ(DefaultSavePath("/opt/cad/acad.exe", "HEB04"), "/opt/cad/Rumo/Result/HEB04");
    EXPECT_EQ(DefaultSavePath("/opt/acad/acad.exe", "mi01"), "/opt/acad/Rumo/Result/mi01");
    EXPECT_EQ(DefaultSavePath("", "HEA04"), "HEA04");
}

TEST(SavePaths, TheReportPathIsSetOnlyWhenChosen) {
    HostRecorder host;
    host.fileAnswers = {std::string("/tmp/a.txt")};
    CReportOut report;
    report.m_key = "HEB04";
    report.ChooseReportPath();
    EXPECT_EQ(report.m_txtPath, "/tmp/a.txt");
    ASSERT_EQ(host.fileRequests.size(), 1u);
    EXPECT_EQ(host.fileRequests[0].title, "选择文件保存位置及文件名");
    EXPECT_EQ(host.fileRequests[0].defaultPath, "/opt/cad/Rumo/Result/HEB04");
    EXPECT_EQ(host.fileRequests[0].extension, "txt");
    EXPECT_EQ(host.fileRequests[0].flags, 1);

    CReportOut cancelled;
    cancelled.m_key = "HEB04";
    // With no answers left the dialog counts as cancelled and m_txtPath stays empty; without a
    // host program the proposal falls back to the bare key.
    host.hostProgram.reset();
    cancelled.ChooseReportPath();
    EXPECT_EQ(cancelled.m_txtPath, "");
    EXPECT_EQ(host.fileRequests[1].defaultPath, "HEB04");
    EXPECT_TRUE(host.alerts.empty());
}

// The drawing goes out as a saveas command with an empty second argument and the chosen path; a
// trailing "y" confirms only when the chosen file already exists and is not the open drawing,
// matched ignoring case.
TEST(SavePaths, TheDrawingIsSavedWithYesOnlyOverAnotherExistingFile) {
    const struct {
        const char* what;
        std::vector<std::string> existing;
        std::string chosen;
        bool answersYes;
    } cases[] = {
        {"a new file", {}, "/home/user/new.dwg", false},
        {"another existing file", {"/home/user/old.dwg"}, "/home/user/old.dwg", true},
        {"the current drawing itself, in any case",
         {"/HOME/user/drawing1.DWG"},
         "/HOME/user/drawing1.DWG",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostRecorder host;
        host.existingFiles = c.existing;
        host.fileAnswers = {c.chosen};
        CReportOut report;
        report.m_key = "HEB04";
        report.SaveDrawingAs();
        ASSERT_EQ(host.fileRequests.size(), 1u);
        EXPECT_EQ(host.fileRequests[0].extension, "dwg");
        CommandArgs expected{std::string("saveas"), std::string(), c.chosen};
        if (c.answersYes) expected.emplace_back(std::string("y"));
        EXPECT_EQ(host.commands, std::vector<CommandArgs>{expected});
        EXPECT_TRUE(host.alerts.empty());
    }
}

// A key ending in .txt is proposed as is for the report but without it for the drawing; DrawingKey
// drops only a final .txt of any case, so ".txt" leaves an empty key while "A.TXT.B" and "TXT"
// stay unchanged.
TEST(SavePaths, AKeyWithTheReportsExtensionProposesADrawingOfItsOwn) {
    HostRecorder host;
    host.fileAnswers = {std::string("/r.txt"), std::string("/d.dwg")};
    CReportOut report;
    report.m_key = "HEB04.txt";
    report.ChooseReportPath();
    report.SaveDrawingAs();
    ASSERT_EQ(host.fileRequests.size(), 2u);
    EXPECT_EQ(host.fileRequests[0].defaultPath, "/opt/cad/Rumo/Result/HEB04.txt");
    EXPECT_EQ(host.fileRequests[1].defaultPath, "/opt/cad/Rumo/Result/HEB04");
    EXPECT_EQ(DrawingKey("MI01.TXT"), "MI01");
    EXPECT_EQ(DrawingKey("A.TXT.B"), "A.TXT.B");
    EXPECT_EQ(DrawingKey(".txt"), "");
    EXPECT_EQ(DrawingKey("TXT"), "TXT");
}

// With no file answer queued no command is sent and nothing is alerted; a save the host refuses
// raises the alert instead.
TEST(SavePaths, ACancelledDrawingDialogSavesNothingAndARefusedSaveAlerts) {
    HostRecorder host;
    CReportOut report;
    report.SaveDrawingAs();
    EXPECT_TRUE(host.commands.empty());
    EXPECT_TRUE(host.alerts.empty());
    host.acceptCommands = false;
    host.fileAnswers = {std::string("/x.dwg")};
    report.SaveDrawingAs();
    EXPECT_EQ(host.alerts, std::vector<std::string>{"存盘失败"});
}

TEST(Texts, KeysAndCaseAreSingleByteOnly) {
    // Only ASCII letters change case, so the Chinese character stays as it is, and strings of
    // different length never compare equal.
    EXPECT_EQ(UpperCaseKey("heb04.txt天"), "HEB04.TXT天");
    EXPECT_TRUE(EqualIgnoringCase("/a/Drawing1.dwg", "/A/DRAWING1.DWG"));
    EXPECT_FALSE(EqualIgnoringCase("/a/Drawing1.dwg", "/a/Drawing2.dwg"));
    EXPECT_FALSE(EqualIgnoringCase("abc", "abcd"));
    EXPECT_EQ(Format("%.2f|%i", 1.005, 3), "1.00|3");  // the binary value of 1.005 lies below it
}

}  // namespace
}  // namespace vo6
