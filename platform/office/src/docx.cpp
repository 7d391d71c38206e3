// Documents written as Office Open XML: a zip archive of a few XML parts (the package's content types and
// relationships, the document's body and its styles), which word processors and readers such as
// python-docx open.
#include <zip.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cadwin/codepage.h"
#include "cadwin/files.h"
#include "document.h"

namespace cadoffice {

Table::Table(int rowCount, int columnCount, const Font& tableFont)
    : rows(rowCount),
      columns(columnCount),
      font(tableFont),
      cells(static_cast<std::size_t>(rowCount * columnCount)) {
    for (Flow& cell : cells) cell.emplace_back(Paragraph{});
}

void insertAtEnd(Flow& flow, std::string_view text, const Font& font) {
    if (flow.empty() || !std::holds_alternative<Paragraph>(flow.back())) flow.emplace_back(Paragraph{});
    std::string piece;
    const auto flush = [&] {
        if (piece.empty()) return;
        std::get<Paragraph>(flow.back()).runs.push_back(Run{piece, font});
        piece.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            piece.push_back(c);
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        flush();
        flow.emplace_back(Paragraph{});
    }
    flush();
}

void addTableAtEnd(Flow& flow, std::shared_ptr<Table> table) {
    // An empty last paragraph gives way to the table; one with text stays before it.
    if (!flow.empty() && std::holds_alternative<Paragraph>(flow.back()) &&
        std::get<Paragraph>(flow.back()).empty())
        flow.pop_back();
    flow.emplace_back(std::move(table));
    flow.emplace_back(Paragraph{});
}

namespace {

constexpr char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr char kMain[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char kRelationships[] = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr char kOfficeDocument[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr char kStyles[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";

// A4 with the margins a new document gets; the text between the margins is what tables share out.
constexpr int kPageWidth = 11906;  // twentieths of a point
constexpr int kPageHeight = 16838;
constexpr int kSideMargin = 1800;
constexpr int kTextWidth = kPageWidth - 2 * kSideMargin;

// What XML 1.0 does not let a document hold (line breaks end paragraphs before a text gets here): the
// control characters but the tab, and U+FFFE and U+FFFF (EF BF BE, EF BF BF).
bool notXml(std::string_view character) {
    if (character.size() == 1) return static_cast<unsigned char>(character[0]) < 0x20 && character[0] != '\t';
    return character.size() == 3 && character.substr(0, 2) == "\xEF\xBF" &&
           static_cast<unsigned char>(character[2]) >= 0xBE;
}

// Text as XML character data: what is not UTF-8 shown as U+FFFD, markup escaped, tabs as the format's own
// tab, characters XML cannot hold left out.
std::string textRuns(std::string_view raw) {
    const std::string text = cadwin::validUtf8(raw);
    std::string out = "<w:t xml:space=\"preserve\">";
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view character = std::string_view(text).substr(i, length);
        i += length;
        if (notXml(character)) continue;
        if (character == "\t")
            out += "</w:t><w:tab/><w:t xml:space=\"preserve\">";
        else if (character == "&")
            out += "&amp;";
        else if (character == "<")
            out += "&lt;";
        else if (character == ">")
            out += "&gt;";
        else
            out.append(character);
    }
    return out + "</w:t>";
}

std::string halfPoints(double points) {
    return std::to_string(static_cast<long>(std::lround(points * 2)));
}

void writeFlow(const Flow& flow, std::string& xml, int tableWidth);

void writeParagraph(const Paragraph& paragraph, std::string& xml) {
    xml += "<w:p>";
    for (const Run& run : paragraph.runs) {
        const std::string size = halfPoints(run.font.size);
        xml += "<w:r><w:rPr>";
        if (run.font.bold) xml += "<w:b/><w:bCs/>";
        xml += "<w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/></w:rPr>";
        xml += textRuns(run.text) + "</w:r>";
    }
    xml += "</w:p>";
}

void writeTable(const Table& table, std::string& xml, int tableWidth) {
    const std::string column = std::to_string(tableWidth / table.columns);
    xml += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>";
    for (const char* edge : {"top", "left", "bottom", "right", "insideH", "insideV"})
        xml += std::string("<w:") + edge + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"auto\"/>";
    xml += "</w:tblBorders></w:tblPr><w:tblGrid>";
    for (int c = 0; c < table.columns; ++c) xml += "<w:gridCol w:w=\"" + column + "\"/>";
    xml += "</w:tblGrid>";
    for (int r = 1; r <= table.rows; ++r) {
        xml += "<w:tr>";
        for (int c = 1; c <= table.columns; ++c) {
            xml += "<w:tc><w:tcPr><w:tcW w:w=\"" + column + "\" w:type=\"dxa\"/></w:tcPr>";
            writeFlow(table.cells[static_cast<std::size_t>((r - 1) * table.columns + c - 1)], xml,
                      tableWidth / table.columns);
            xml += "</w:tc>";
        }
        xml += "</w:tr>";
    }
    xml += "</w:tbl>";
}

void writeFlow(const Flow& flow, std::string& xml, int tableWidth) {
    for (const Block& block : flow) {
        if (const auto* paragraph = std::get_if<Paragraph>(&block))
            writeParagraph(*paragraph, xml);
        else
            writeTable(*std::get<std::shared_ptr<Table>>(block), xml, tableWidth);
    }
    // Every body and every cell ends in a paragraph.
    if (flow.empty() || !std::holds_alternative<Paragraph>(flow.back())) xml += "<w:p/>";
}

}  // namespace

std::string documentPart(const Flow& body) {
    std::string xml = std::string(kXmlDeclaration) + "<w:document xmlns:w=\"" + kMain + "\"><w:body>";
    writeFlow(body, xml, kTextWidth);
    xml += "<w:sectPr><w:pgSz w:w=\"" + std::to_string(kPageWidth) + "\" w:h=\"" +
           std::to_string(kPageHeight) + "\"/><w:pgMar w:top=\"1440\" w:right=\"" +
           std::to_string(kSideMargin) + "\" w:bottom=\"1440\" w:left=\"" + std::to_string(kSideMargin) +
           "\" w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/></w:sectPr>";
    return xml + "</w:body></w:document>";
}

namespace {

// The defaults of the text: a Chinese typeface beside a Latin one, in the size a new document starts with.
std::string stylesPart() {
    const std::string size = halfPoints(Font{}.size);
    return std::string(kXmlDeclaration) + "<w:styles xmlns:w=\"" + kMain +
           "\"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New "
           "Roman\" w:eastAsia=\"宋体\" w:cs=\"Times New Roman\"/><w:sz w:val=\"" +
           size + "\"/><w:szCs w:val=\"" + size +
           "\"/><w:lang w:val=\"en-US\" "
           "w:eastAsia=\"zh-CN\"/></w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name "
           "w:val=\"Normal\"/></w:style>"
           "</w:styles>";
}

std::vector<std::pair<std::string, std::string>> packageParts(const Flow& body) {
    const std::string rels =
        std::string(kXmlDeclaration) + "<Relationships xmlns=\"" + kRelationships + "\">";
    return {
        {"[Content_Types].xml",
         std::string(kXmlDeclaration) +
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" "
             "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
             "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/></Types>"},
        {"_rels/.rels", rels + "<Relationship Id=\"rId1\" Type=\"" + kOfficeDocument +
                            "\" Target=\"word/document.xml\"/></Relationships>"},
        {"word/_rels/document.xml.rels",
         rels + "<Relationship Id=\"rId1\" Type=\"" + kStyles + "\" Target=\"styles.xml\"/></Relationships>"},
        {"word/document.xml", documentPart(body)},
        {"word/styles.xml", stylesPart()},
    };
}

// The archive made in memory and written as any file the suite replaces: libzip's own way to a path puts a
// file of its own beside the target and renames it over whatever stands there.
std::optional<std::string> archiveBytes(const Flow& body, std::string& error) {
    // The parts must live until the archive is closed: libzip reads them then.
    const std::vector<std::pair<std::string, std::string>> parts = packageParts(body);
    zip_error_t reason;
    zip_error_init(&reason);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &reason);
    zip_t* archive = memory == nullptr ? nullptr : zip_open_from_source(memory, ZIP_TRUNCATE, &reason);
    if (archive == nullptr) {
        error = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        if (memory != nullptr) zip_source_free(memory);
        return std::nullopt;
    }
    zip_error_fini(&reason);
    zip_source_keep(memory);  // read once the archive is closed
    const auto failed = [&] {
        error = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(memory);
        return std::nullopt;
    };
    for (const auto& [name, content] : parts) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source != nullptr) zip_source_free(source);
            return failed();
        }
    }
    if (zip_close(archive) != 0) return failed();
    std::string bytes;
    zip_stat_t made;
    zip_stat_init(&made);
    bool read = zip_source_stat(memory, &made) == 0 && zip_source_open(memory) == 0;
    if (read) {
        bytes.resize(made.size);
        read = zip_source_read(memory, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
        zip_source_close(memory);
    }
    if (!read) error = zip_error_strerror(zip_source_error(memory));
    zip_source_free(memory);
    if (!read) return std::nullopt;
    return bytes;
}

}  // namespace

bool writeDocx(const Flow& body, const std::string& path, std::string& error) {
    const std::optional<std::string> bytes = archiveBytes(body, error);
    if (!bytes) return false;
    const cadwin::Replacement written = cadwin::ReplaceFile(path, *bytes);
    if (!written) error = std::strerror(written.error);
    return static_cast<bool>(written);
}

}  // namespace cadoffice
