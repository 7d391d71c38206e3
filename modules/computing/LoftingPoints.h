// The lofting-point tool's lists: a picked point as a row of the tool's list, a row read back as a point,
// the points sorted by x for the export, and the texts of the exported list, which the text file and the
// word-processor document share. Everything here is pure.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Geometry.h"

namespace vo6 {

// "%.2f  %.2f  %.2f": x, y and z with two decimals, two blanks between them.
std::string PointRow(const Point3& point);

// A row read back as every reader of the list reads it: x is the text before the first blank, y the text
// after it (leading blanks skipped) up to the next blank, z the text after the second run of blanks; each
// read as the C library's atof reads it (its leading number, else 0).
Point3 SplitPointRow(std::string_view row);

// The rows' points in ascending x, entry 0 unused and the points in entries 1 to N: each row in list order is
// inserted after every point whose x is not above its own, so that rows of equal x keep their order.
std::vector<Point3> SortedByX(std::span<const std::string> rows);

// What the list's two outputs know besides the points.
struct PointListFacts {
    std::string path;  // the file written, shown literally
    int count = 0;     // N
    bool divideX = false;
    bool divideY = false;
    double stepX = 0;
    double stepY = 0;
};

// The texts of the known data, in the order both outputs write them: the file's name, the heading of the
// known data, the number of points, the steps of the chosen divisions, and the headings of the results.
std::vector<std::string> KnownDataTexts(const PointListFacts& facts);

// The whole text file (lines end in "\n"; the file writes them as CR LF): its heading, the known data and
// "pt%d = %.2f , %.2f , %.2f  " for points[1] to points[N].
std::string PointListText(const PointListFacts& facts, std::span<const Point3> points);

// The document's heading, its known data as KnownDataTexts gives them, and its table of two points a row.
inline constexpr char kDocumentHeading[] = "            ****** 展开图放样点坐标值获取 ******\n";
inline constexpr int kPointTableColumns = 8;

// Rows of the point table: the header and one per two points.
int PointTableRows(int count);

struct TableCell {
    int row = 0;     // from 1
    int column = 0;  // from 1
    std::string text;
    bool operator==(const TableCell&) const = default;
};

// The cells that get a text, row by row and left to right: the header "序号 X Y Z" twice, then for row r
// the points k = 2r − 3 and k + 1 as "%d" and "%.2f" (the second only while k + 1 is not above N).
std::vector<TableCell> PointTableCells(int count, std::span<const Point3> points);

}  // namespace vo6
