/*
 * Turns picked points into list rows and reads rows back, sorts the rows' points by x into an
 * array whose entry 0 is unused, and builds the texts and table cells that both exports write.
 * SortedByX gives exactly what PointListText and PointTableCells expect: they read entries 1 to N
 * only, and stop early when the array is shorter.
 */
#include "LoftingPoints.h"

#include <locale.h>

#include <cstdlib>

#include "Text.h"

namespace vo6 {

namespace {

// atof in the C locale: the leading number of the text, or 0.
double LeadingNumber(std::string_view text) {
    // Made once per process, so every read takes '.' as the decimal point whatever locale the host
    // has set.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // strtod_l needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// The text up to the first blank, and what follows that blank.
std::pair<std::string_view, std::string_view> UpToBlank(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

std::string PointRow(const Point3& point) {
    return Format("%.2f  %.2f  %.2f", point.x, point.y, point.z);
}

Point3 SplitPointRow(std::string_view row) {
    // For "1.50  2.00  3.00": x is "1.50", skipping blanks in the rest gives y "2.00", and z is
    // read from "3.00".
    const auto [x, afterX] = UpToBlank(row);
    const auto [y, afterY] = UpToBlank(SkipBlanks(afterX));
    return {LeadingNumber(x), LeadingNumber(y), LeadingNumber(SkipBlanks(afterY))};
}

std::vector<Point3> SortedByX(std::span<const std::string> rows) {
    std::vector<Point3> points(rows.size() + 1);
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const Point3 point = SplitPointRow(rows[j]);
        std::size_t k = j;
        // Insertion sort over entries 1 to j; k is unsigned, so the k >= 1 test comes first and
        // stops the walk at 0. The strict < keeps equal x in row order: inserting x 2 after 1 and
        // 3 shifts 3 to entry 3 and puts 2 in entry 2.
        for (; k >= 1 && point.x < points[k].x; --k) points[k + 1] = points[k];
        points[k + 1] = point;
    }
    return points;
}

std::vector<std::string> KnownDataTexts(const PointListFacts& facts) {
    std::vector<std::string> texts{"文件名：" + facts.path + "\n\n", "< 1 >已知数据：\n\n",
                                   Format("获取坐标点数 N = %d \n", facts.count)};
    if (facts.divideX) texts.push_back(Format("X坐标等分量 Lx = %.2f mm\n", facts.stepX));
    if (facts.divideY) texts.push_back(Format("Y坐标等分量 Ly = %.2f mm\n", facts.stepY));
    texts.emplace_back("\n< 2 >计算结果：\n\n");
    texts.emplace_back("各点坐标：\n\n");
    return texts;
}

std::string PointListText(const PointListFacts& facts, std::span<const Point3> points) {
    std::string text = "****** 展开图放样点坐标值获取 ******\n\n";
    for (const std::string& known : KnownDataTexts(facts)) text += known;
    for (int i = 1; i <= facts.count && static_cast<std::size_t>(i) < points.size(); ++i)
        text += Format("pt%d = %.2f , %.2f , %.2f  \n", i, points[i].x, points[i].y, points[i].z);
    return text;
}

int PointTableRows(int count) {
    // Count 5 gives 6 / 2 + 1 = 4 rows: the header and three rows, the last holding point 5 alone.
    return (count + 1) / 2 + 1;
}

std::vector<TableCell> PointTableCells(int count, std::span<const Point3> points) {
    std::vector<TableCell> cells;
    constexpr const char* kHeader[] = {"序号", "X", "Y", "Z"};
    for (int column = 1; column <= kPointTableColumns; ++column)
        cells.push_back({1, column, kHeader[(column - 1) % 4]});
    const auto addPoint = [&](int row, int firstColumn, int k) {
        if (k > count || static_cast<std::size_t>(k) >= points.size()) return;
        const Point3& p = points[k];
        cells.push_back({row, firstColumn, Format("%d", k)});
        cells.push_back({row, firstColumn + 1, Format("%.2f", p.x)});
        cells.push_back({row, firstColumn + 2, Format("%.2f", p.y)});
        cells.push_back({row, firstColumn + 3, Format("%.2f", p.z)});
    };
    for (int row = 2; row <= PointTableRows(count); ++row) {
        // Row 2 holds points 1 and 2, row 3 points 3 and 4.
        const int k = 2 * row - 3;
        addPoint(row, 1, k);
        addPoint(row, 5, k + 1);
    }
    return cells;
}

}  // namespace vo6
