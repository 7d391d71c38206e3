// Makes the drawing "RUmi01.dwg" that the helicoid command inserts beside its flat ring: a table of the
// plate's eight values, each row a name, the symbol, the value (an attribute the insert fills) and its unit.
// The attribute definitions come in the order the command answers them: D, d, P, h, r, α°, c, r1.
//
// The table is drawn in units of the ring's outer radius r1, the scale the command inserts it with: it
// stands to the right of its insertion point, as high as the ring, centred on the ring's axis. Everything
// lies on layer 0 in the colour of its layer, so that the insert shows on the command's layer, in its colour.
//
#include <string>

#include "SupportDrawings.h"

namespace {

using cadhost::AttributeDefinition;
using cadhost::Drawing;
using cadhost::Entity;

struct Row {
    const char* name;
    const char* symbol;
    const char* tag;
    const char* prompt;  // asked for the value when the drawing is inserted by hand
    const char* unit;
};

// The command's order of answers.
constexpr Row kRows[] = {
    {"外轮廓直径", "D", "OUTER_DIAMETER", "螺旋面外轮廓直径D", "mm"},
    {"内轮廓直径", "d", "INNER_DIAMETER", "螺旋面内轮廓直径d", "mm"},
    {"导程", "P", "LEAD", "导程P", "mm"},
    {"展开宽度", "h", "WIDTH", "叶片展开宽度h", "mm"},
    {"里口半径", "r", "INNER_RADIUS", "叶片展开里口半径r", "mm"},
    {"切缺角", "α", "CUT_ANGLE", "切缺角α", "°"},
    {"切口弦长", "c", "CUT_CHORD", "切口弦长c", "mm"},
    {"外口半径", "r1", "OUTER_RADIUS", "叶片展开外口半径r1", "mm"},
};

constexpr char kTitle[] = "正螺旋面板(同心圆弧法)展开";

// Columns: name, symbol, value, unit; their left edges and the table's right edge.
constexpr double kColumns[] = {0, 0.46, 0.66, 1.16, 1.34};
constexpr double kTitleHeight = 0.2;
constexpr double kRowHeight = 0.16;
constexpr double kTextHeight = 0.07;
constexpr double kTitleTextHeight = 0.08;
constexpr double kMargin = 0.03;
constexpr int kRowCount = static_cast<int>(std::size(kRows));
constexpr double kTop = (kTitleHeight + kRowCount * kRowHeight) / 2;
constexpr double kBottom = -kTop;
constexpr double kLeft = kColumns[0];
constexpr double kRight = kColumns[std::size(kColumns) - 1];

void add(Drawing& drawing, cadhost::Geometry geometry) {
    Entity entity;
    entity.geometry = std::move(geometry);
    drawing.append(0, std::move(entity));
}

void line(Drawing& drawing, double x1, double y1, double x2, double y2) {
    add(drawing, cadhost::Line{AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)});
}

// A text whose baseline sits in the middle of the band from bottom to top.
void text(Drawing& drawing, const std::string& value, double x, double bottom, double top, double height) {
    cadhost::Text t;
    t.position = AcGePoint3d(x + kMargin, bottom + (top - bottom - height) / 2, 0);
    t.height = height;
    t.text = value;
    add(drawing, t);
}

}  // namespace

Drawing LabelDrawing() {
    Drawing drawing;
    // The frame, the title's rule, the rows' rules and the columns below the title.
    line(drawing, kLeft, kTop, kRight, kTop);
    line(drawing, kLeft, kBottom, kRight, kBottom);
    line(drawing, kLeft, kBottom, kLeft, kTop);
    line(drawing, kRight, kBottom, kRight, kTop);
    const double titleBottom = kTop - kTitleHeight;
    for (int row = 0; row < kRowCount; ++row) {
        const double y = titleBottom - row * kRowHeight;
        line(drawing, kLeft, y, kRight, y);
    }
    for (std::size_t column = 1; column + 1 < std::size(kColumns); ++column)
        line(drawing, kColumns[column], kBottom, kColumns[column], titleBottom);
    text(drawing, kTitle, kLeft, titleBottom, kTop, kTitleTextHeight);

    for (int row = 0; row < kRowCount; ++row) {
        const Row& r = kRows[row];
        const double top = titleBottom - row * kRowHeight;
        const double bottom = top - kRowHeight;
        text(drawing, r.name, kColumns[0], bottom, top, kTextHeight);
        text(drawing, r.symbol, kColumns[1], bottom, top, kTextHeight);
        AttributeDefinition value;
        value.tag = r.tag;
        value.prompt = r.prompt;
        value.position = AcGePoint3d(kColumns[2] + kMargin, bottom + (kRowHeight - kTextHeight) / 2, 0);
        value.height = kTextHeight;
        add(drawing, value);
        text(drawing, r.unit, kColumns[3], bottom, top, kTextHeight);
    }
    return drawing;
}
