// The lofting-point lists: rows as the tool shows them and reads them back, the order of the export, and
// the texts both outputs write, each against a text written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoftingPoints.h"

namespace vo6 {
namespace {

// Each coordinate gets two decimals with two blanks between; the text follows the C library's
// rounding of the stored value, so 0.125 gives 0.12, 1234.5678 gives 1234.57 and -0.004 keeps its
// sign as -0.00.
TEST(PointRow, ShowsTwoDecimalsTwoBlanksApartAsTheCLibraryRoundsThem) {
    EXPECT_EQ(PointRow({1.005, -2, 0}), "1.00  -2.00  0.00");  // 1.005 is a little below in binary
    EXPECT_EQ(PointRow({1234.5678, 0.125, -0.004}), "1234.57  0.12  -0.00");
}

// Blank runs of any length separate the numbers, a number missing at the end reads as 0, and an
// empty row gives the origin; so "5  6" is (5, 6, 0).
TEST(SplitPointRow, ReadsWhatTheToolWritesAndWhatATypedRowMightHold) {
    const struct {
        const char* row;
        Point3 point;
    } cases[] = {
        {"1.00  -2.00  0.00", {1, -2, 0}},
        {"20.00  0.00  0.00", {20, 0, 0}},
        {"-3.5 4.25    7", {-3.5, 4.25, 7}},
        {"5  6", {5, 6, 0}},
        {"12.5mm  3x  ", {12.5, 3, 0}},  // atof takes the leading number, else 0
        {"", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(SplitPointRow(c.row), c.point);
    }
}

TEST(SortedByX, PutsThePointsInAscendingXAndKeepsTheRowsOrderForEqualX) {
    // Rows 1 and 3 share x = 5, so they must come out in that order: y = 1 before y = 3.
    const std::vector<std::string> rows{"5.00  1.00  0.00", "1.00  2.00  0.00", "5.00  3.00  0.00",
                                        "3.00  4.00  0.00"};
    const std::vector<Point3> sorted = SortedByX(rows);
    // The result holds one entry more than the rows: the points are counted from index 1, and
    // entry 0 is not checked.
    ASSERT_EQ(sorted.size(), 5u);
    EXPECT_EQ(sorted[1], (Point3{1, 2, 0}));
    EXPECT_EQ(sorted[2], (Point3{3, 4, 0}));
    EXPECT_EQ(sorted[3], (Point3{5, 1, 0}));
    EXPECT_EQ(sorted[4], (Point3{5, 3, 0}));
}

TEST(PointListText, HoldsTheHeadingTheKnownDataOfTheChosenDivisionsAndEveryPoint) {
    // Entry 0 is never printed: with N = 3 the list runs pt1 to pt3, and the '%s' in the file name
    // comes out as typed.
    const std::vector<Point3> points{{}, {0, 80, 0}, {20, 0, 1.5}, {140.125, 80, 0}};
    // The facts in order: file name, N, the X and Y check boxes, Lx and Ly; with only X ticked, Lx
    // = 5 is shown and Ly is not.
    PointListFacts facts{"/tmp/点 100%s.txt", 3, true, false, 5, 0};
    EXPECT_EQ(PointListText(facts, points),
              "****** 展开图放样点坐标值获取 ******\n\n"
              "文件名：/tmp/点 100%s.txt\n\n"
              "< 1 >已知数据：\n\n"
              "获取坐标点数 N = 3 \n"
              "X坐标等分量 Lx = 5.00 mm\n"
              "\n< 2 >计算结果：\n\n"
              "各点坐标：\n\n"
              "pt1 = 0.00 , 80.00 , 0.00  \n"
              "pt2 = 20.00 , 0.00 , 1.50  \n"
              "pt3 = 140.12 , 80.00 , 0.00  \n");
    // The step lines follow the check boxes, whatever the steps.
    facts = {"a.txt", 1, false, true, 0, 2.345};
    EXPECT_EQ(
        KnownDataTexts(facts),
        (std::vector<std::string>{"文件名：a.txt\n\n", "< 1 >已知数据：\n\n", "获取坐标点数 N = 1 \n",
                                  "Y坐标等分量 Ly = 2.35 mm\n", "\n< 2 >计算结果：\n\n", "各点坐标：\n\n"}));
    facts.divideY = false;
    // With both boxes clear only the five fixed pieces remain: file name, the two section
    // headings, N and the coordinate heading.
    EXPECT_EQ(KnownDataTexts(facts).size(), 5u);
}

TEST(PointTableCells, HoldTheHeaderAndTwoPointsARowTheLastOneHalfFullForOddN) {
    const std::vector<Point3> points{{}, {1, 2, 3}, {4, 5, 6}, {7.5, 8, 9}, {10, 11, 12}};
    // A header row plus one row per pair of points, so N = 3 and N = 4 both give 3 rows; cells
    // carry a 1-based row and column, eight columns wide.
    EXPECT_EQ(PointTableRows(3), 3);
    EXPECT_EQ(PointTableRows(4), 3);
    EXPECT_EQ(PointTableRows(1), 2);
    const std::vector<TableCell> header{{1, 1, "序号"}, {1, 2, "X"}, {1, 3, "Y"}, {1, 4, "Z"},
                                        {1, 5, "序号"}, {1, 6, "X"}, {1, 7, "Y"}, {1, 8, "Z"}};
    std::vector<TableCell> three = header;
    three.insert(three.end(), {{2, 1, "1"},
                               {2, 2, "1.00"},
                               {2, 3, "2.00"},
                               {2, 4, "3.00"},
                               {2, 5, "2"},
                               {2, 6, "4.00"},
                               {2, 7, "5.00"},
                               {2, 8, "6.00"},
                               {3, 1, "3"},
                               {3, 2, "7.50"},
                               {3, 3, "8.00"},
                               {3, 4, "9.00"}});
    // With N = 3 the third row holds point 3 in columns 1 to 4 only; point 4's cells appear once N
    // = 4.
    EXPECT_EQ(PointTableCells(3, points), three);
    std::vector<TableCell> four = three;
    four.insert(four.end(), {{3, 5, "4"}, {3, 6, "10.00"}, {3, 7, "11.00"}, {3, 8, "12.00"}});
    EXPECT_EQ(PointTableCells(4, points), four);
}

}  // namespace
}  // namespace vo6
