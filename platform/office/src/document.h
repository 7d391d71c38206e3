// A word-processor document as the word processor holds it: paragraphs of runs of text, each run with its
// font, and tables whose cells hold paragraphs in turn.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cadoffice {

struct Font {
    double size = 10.5;  // points
    bool bold = false;
    bool operator==(const Font&) const = default;
};

struct Run {
    std::string text;
    Font font;
};

struct Paragraph {
    std::vector<Run> runs;
    bool empty() const { return runs.empty(); }
};

struct Table;
// What a document's body, or a table's cell, holds in order. It always ends with a paragraph: the place
// where text goes at its end.
using Block = std::variant<Paragraph, std::shared_ptr<Table>>;
using Flow = std::vector<Block>;

struct Table {
    Table(int rowCount, int columnCount, const Font& tableFont);
    int rows;
    int columns;
    Font font;                // of the text its cells take
    std::vector<Flow> cells;  // row by row
    Flow& cell(int row, int column) {
        return cells[static_cast<std::size_t>((row - 1) * columns + column - 1)];
    }
};

// Adds text at the end of the flow in the font: a line break ("\n", "\r" or "\r\n") ends the paragraph.
void insertAtEnd(Flow& flow, std::string_view text, const Font& font);

// Puts a table at the end of the flow: after the text of the last paragraph, before a new empty one.
void addTableAtEnd(Flow& flow, std::shared_ptr<Table> table);

// The flow as the XML of the document's main part (word/document.xml), which writeDocx puts in the archive.
std::string documentPart(const Flow& body);

// Writes the flow as a document in Office Open XML (a zip archive) at the path, replacing the file there as
// every file the suite writes is replaced. False, with the reason in error, when it cannot.
bool writeDocx(const Flow& body, const std::string& path, std::string& error);

}  // namespace cadoffice
