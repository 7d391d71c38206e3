// Writes the prepared results of the suite's commands from one table: per result key a text file
// (KEY.TXT, code page 936, CR LF) and a drawing (KEY.DWG, DXF) into a Rumo/DEMO folder.
//
//   generate-prepared TABLE FOLDER
//
// Each table row is: key, module, part, dimensions ("label=value" separated by blanks), tab-separated;
// blank lines and lines starting with '#' are skipped.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cadhost/drawing.h"
#include "cadhost/dxf.h"
#include "cadwin/codepage.h"
#include "cadwin/files.h"

namespace {

// One table line: the key names both output files, and each dimension stays a "label=value" string
// that is written out as it stands.
struct Row {
    std::string key, module, part;
    std::vector<std::string> dimensions;
};

// Empty parts are dropped, so runs of separators count as one: "a\t\tb" gives two fields, not
// three.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

// Appends to rows and stops at the first line it cannot open or parse, so rows may already hold
// the earlier lines when it returns false.
bool readTable(const std::string& path, std::vector<Row>& rows) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so the number in a message is the file's own line number.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = split(line, '\t');
        // Since split drops empty parts, a row with an empty field has fewer than four fields and
        // is refused here.
        if (fields.size() != 4) {
            std::cerr << path << ":" << number << ": expected key, module, part and dimensions\n";
            return false;
        }
        rows.push_back(Row{fields[0], fields[1], fields[2], split(fields[3], ' ')});
    }
    return true;
}

// Built with "\n" line ends; the conversion for the text file happens in main through
// toTextFile936.
std::string textOf(const Row& row) {
    std::string text = "预制结果：" + row.part + "\n结果名称：" + row.key + "\n模块：" + row.module + "\n\n默认尺寸：\n";
    for (const std::string& dimension : row.dimensions) text += "  " + dimension + "\n";
    return text;
}

cadhost::Entity line(double x1, double y1, double x2, double y2) {
    return cadhost::Entity{cadhost::Line{AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)}};
}

cadhost::Entity text(double x, double y, double height, std::string contents) {
    cadhost::Text t;
    t.position = AcGePoint3d(x, y, 0);
    t.height = height;
    t.text = std::move(contents);
    t.style = std::string(cadhost::Drawing::kStandardStyle);
    return cadhost::Entity{t};
}

// A title frame of 200 by 140 with the part's name and key in the title block and its default dimensions
// listed above it.
cadhost::Drawing drawingOf(const Row& row) {
    // Entities go into space 0, the model space passed to every append below.
    cadhost::Drawing drawing;
    const std::size_t model = 0;
    const double width = 200, height = 140, titleTop = 30, titleSplit = 120;
    // The outer 200 by 140 frame, then the title block's top at 30, its split at x 120, and the
    // line at 15 dividing its right part.
    for (const cadhost::Entity& edge : {line(0, 0, width, 0), line(width, 0, width, height),
                                        line(width, height, 0, height), line(0, height, 0, 0),
                                        line(0, titleTop, width, titleTop), line(titleSplit, 0, titleSplit, titleTop),
                                        line(titleSplit, titleTop / 2, width, titleTop / 2)}) {
        drawing.append(model, edge);
    }
    // Part at the title block's left, key in the upper right cell and module in the lower right.
    drawing.append(model, text(8, 10, 8, row.part));
    drawing.append(model, text(titleSplit + 5, titleTop / 2 + 5, 5, row.key));
    drawing.append(model, text(titleSplit + 5, 5, 5, row.module));
    drawing.append(model, text(8, height - 14, 6, "默认尺寸："));
    // Dimensions start at 114 and step down by 9; the tenth lands at 33, just above the title
    // block's top at 30.
    double y = height - 26;
    for (const std::string& dimension : row.dimensions) {
        drawing.append(model, text(16, y, 5, dimension));
        y -= 9;
    }
    return drawing;
}

}  // namespace

// Returns 2 on wrong usage and 1 at the first file that cannot be read or written; files written
// for earlier rows are kept.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate-prepared TABLE FOLDER\n";
        return 2;
    }
    std::vector<Row> rows;
    if (!readTable(argv[1], rows)) {
        std::cerr << "generate-prepared: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string folder = std::string(argv[2]) + "/";
    for (const Row& row : rows) {
        // An empty result means the text could not be converted, and it is reported like a failed
        // write.
        const std::optional<std::string> bytes = cadwin::toTextFile936(textOf(row));
        std::string error;
        if (!bytes || !cadwin::ReplaceFile(folder + row.key + ".TXT", *bytes)) {
            std::cerr << "generate-prepared: cannot write " << folder << row.key << ".TXT\n";
            return 1;
        }
        // The .DWG file is written with the DXF writer, whose message is passed back through
        // error.
        if (!cadhost::dxf::writeFile(drawingOf(row), folder + row.key + ".DWG", error)) {
            std::cerr << "generate-prepared: cannot write " << folder << row.key << ".DWG: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
