// Reading a drawing file. The tag layer checks every group. The layers, text styles and blocks go to
// dxflib, which turns their groups into its plain data structs and hands them to the builder below; the
// header and the entities (numbers by the hundred thousand in a large drawing, and records dxflib does not
// read whole) are read here from their groups. Records of kinds this host does not hold are skipped whole,
// and the reader says so. Texts are decoded from the file's code page as they reach the drawing.
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>

#include "cadhost/dxf.h"
#include "cadhost/printable.h"
#include "cadwin/numbers.h"
#include "codepage.h"
#include "tags.h"

namespace cadhost::dxf {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

enum class Reader { Dxflib, Own };

// The kinds of record this host reads, where they may stand, who reads them, and the groups that reader
// is given (an entity's layer, colour and space besides). dxflib is given only the groups it turns into
// its data; every other record is skipped whole and counted.
struct RecordKind {
    std::string_view section;  // "" for an entity, which stands in ENTITIES or BLOCKS
    Reader reader;
    std::bitset<1072> groups;
};

RecordKind kind(std::string_view section, Reader reader, std::initializer_list<int> codes) {
    RecordKind k{section, reader, {}};
    for (const int code : codes) k.groups.set(static_cast<std::size_t>(code));
    if (section.empty()) k.groups.set(8).set(62).set(67);
    return k;
}

const std::map<std::string, RecordKind, std::less<>>& recordKinds() {
    static const std::map<std::string, RecordKind, std::less<>> kinds = {
        {"LAYER", kind("TABLES", Reader::Dxflib, {2, 62, 70})},
        {"STYLE", kind("TABLES", Reader::Dxflib, {2, 3, 4, 40, 41, 42, 50, 70, 71})},
        {"BLOCK", kind("BLOCKS", Reader::Dxflib, {2, 10, 20, 30, 70})},
        {"ENDBLK", kind("BLOCKS", Reader::Dxflib, {})},
        // dxflib turns a text's or an insert's angle into radians by way of a value twice as large, which
        // passes the largest double for the largest angles.
        {"TEXT", kind("", Reader::Own, {1, 7, 10, 20, 30, 40, 41, 50})},
        {"INSERT", kind("", Reader::Own, {2, 10, 20, 30, 41, 42, 43, 50})},
        {"SEQEND", kind("", Reader::Own, {})},
        // dxflib reads no viewports, no attribute definitions, no attribute's flags, nor (unless it reads
        // the file itself) a multiline text's pieces.
        {"VPORT", kind("TABLES", Reader::Own, {2, 12, 22, 40, 41})},
        {"ATTDEF", kind("", Reader::Own, {1, 2, 3, 7, 10, 20, 30, 40, 50, 70})},
        {"ATTRIB", kind("", Reader::Own, {1, 2, 7, 10, 20, 30, 40, 50, 70})},
        {"MTEXT", kind("", Reader::Own, {1, 3, 7, 10, 20, 30, 11, 21, 40, 41, 50, 71})},
        // dxflib turns each number through a string stream, which makes these records, nothing but numbers
        // and the ones that come by the hundred thousand, the most of a large drawing's reading time; here
        // they are read several times faster.
        {"LINE", kind("", Reader::Own, {10, 20, 30, 11, 21, 31})},
        {"ARC", kind("", Reader::Own, {10, 20, 30, 40, 50, 51})},
        {"CIRCLE", kind("", Reader::Own, {10, 20, 30, 40})},
        {"3DFACE", kind("", Reader::Own, {10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33})},
    };
    return kinds;
}

// The kind of a record found in a section, when this host reads it there.
const RecordKind* kindOf(std::string_view section, std::string_view type) {
    auto found = recordKinds().find(type);
    if (found == recordKinds().end()) return nullptr;
    const RecordKind& k = found->second;
    const bool here =
        k.section.empty() ? (section == "ENTITIES" || section == "BLOCKS") : section == k.section;
    return here ? &k : nullptr;
}

double real(std::string_view text) {
    return cadwin::parseReal(text).value_or(0);
}
int integer(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '+')) text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isPaperSpace(std::string_view name) {
    return sameName(name.substr(0, std::min<std::size_t>(name.size(), 12)), "*Paper_Space") ||
           sameName(name, "$PAPER_SPACE");
}

bool isModelSpace(std::string_view name) {
    return sameName(name, Drawing::kModelSpace) || sameName(name, "$MODEL_SPACE");
}

// The groups of one record this reader takes itself (the first of each code), as views into the file's
// text, which outlives the record.
class Record {
public:
    void clear() {
        m_values.clear();
        m_pieces.clear();
    }
    void add(const Tag& tag) {
        if (tag.code == 3) m_pieces += tag.value;  // the pieces of a long text, in order
        if (!find(tag.code)) m_values.emplace_back(tag.code, tag.value);
    }
    const std::string& pieces() const { return m_pieces; }
    bool has(int code) const { return find(code).has_value(); }
    std::string text(int code) const { return std::string(find(code).value_or(std::string_view())); }
    double number(int code, double otherwise = 0) const {
        const std::optional<std::string_view> value = find(code);
        return value ? real(*value) : otherwise;
    }
    int whole(int code, int otherwise = 0) const {
        const std::optional<std::string_view> value = find(code);
        return value ? integer(*value) : otherwise;
    }
    AcGePoint3d point(int code) const {
        return AcGePoint3d(number(code), number(code + 10), number(code + 20));
    }

private:
    std::optional<std::string_view> find(int code) const {
        for (const auto& [c, value] : m_values) {
            if (c == code) return value;
        }
        return std::nullopt;
    }
    std::vector<std::pair<int, std::string_view>> m_values;  // a record has a dozen groups or so
    std::string m_pieces;
};

class Builder : public DL_CreationAdapter {
public:
    explicit Builder(Drawing& drawing) : m_drawing(drawing) {}

    // The code page the header names ($DWGCODEPAGE), for the file's version.
    void setCodePage(std::string_view named, std::string_view version) {
        const std::optional<std::string> codePage = iconvName(named, version);
        if (codePage) m_decoder = std::make_unique<Transcoder>(*codePage, Transcoder::ToUtf8);
        if (!codePage || !m_decoder->valid()) {
            note("its code page " + printable(named, 40) +
                 " is unknown here; its texts are read as Windows-1252");
            m_decoder = std::make_unique<Transcoder>("CP1252", Transcoder::ToUtf8);
        }
    }

    void note(std::string text) { m_notes.push_back(std::move(text)); }
    void skipped(std::string_view type) { ++m_skipped[std::string(type)]; }
    std::vector<std::string> notes() const {
        std::vector<std::string> all = m_notes;
        if (!m_skipped.empty()) {
            std::string line = "left out (not held by this host):";
            for (const auto& [type, count] : m_skipped) line += " " + std::to_string(count) + " " + type;
            all.push_back(line);
        }
        return all;
    }

    // --- header: the variables this host keeps, each a group or a point after its name.
    void headerGroup(const Tag& tag) {
        if (tag.code == 9) {
            m_variable = tag.value;
        } else if (m_variable == "$CLAYER" && tag.code == 8) {
            m_currentLayer = decode(std::string(tag.value));
        } else if (m_variable == "$TEXTSTYLE" && tag.code == 7) {
            m_currentStyle = decode(std::string(tag.value));
        } else if (m_variable == "$INSBASE" && (tag.code == 10 || tag.code == 20 || tag.code == 30)) {
            double& coordinate = tag.code == 10   ? m_drawing.insertionBase.x
                                 : tag.code == 20 ? m_drawing.insertionBase.y
                                                  : m_drawing.insertionBase.z;
            coordinate = real(tag.value);
        }
    }

    // --- tables, blocks

    void addLayer(const DL_LayerData& data) override {
        const std::string name = decode(data.name);
        const int colour = attributes.getColor();
        Layer* layer = m_drawing.findLayer(name);
        if (layer == nullptr) layer = &m_drawing.addLayer(Layer(name));
        // A layer that is off keeps its colour as a negative number.
        layer->colour = std::abs(colour) >= 1 && std::abs(colour) <= 255 ? std::abs(colour) : 7;
        layer->on = colour >= 0;
        layer->frozen = (data.flags & 1) != 0;
        layer->locked = (data.flags & 4) != 0;
    }

    void addTextStyle(const DL_StyleData& data) override {
        const std::string name = decode(data.name);
        if (name.empty() || (data.flags & 1) != 0) return;  // the shape files some styles stand for
        TextStyle* style = m_drawing.findStyle(name);
        if (style == nullptr) style = &m_drawing.addStyle(TextStyle(name));
        style->font = decode(data.primaryFontFile);
        style->bigFont = decode(data.bigFontFile);
        style->height = data.fixedTextHeight;
        style->widthFactor = data.widthFactor > 0 ? data.widthFactor : 1;
        style->obliquing = data.obliqueAngle;
        style->backwards = (data.textGenerationFlags & 2) != 0;
        style->upsideDown = (data.textGenerationFlags & 4) != 0;
        style->vertical = (data.flags & 4) != 0;
    }

    void addBlock(const DL_BlockData& data) override {
        endInsert();
        const std::string name = decode(data.name);
        if (m_openBlock) {
            note("block " + printable(*m_openBlock) + " has no ENDBLK; it ends where block " +
                 printable(name) + " begins");
        }
        m_openBlock = name;
        m_inPaperSpace = isPaperSpace(name);
        m_inRepeatedBlock = false;
        if (m_inPaperSpace) return;
        if (isModelSpace(name)) {
            m_block = 0;
            return;
        }
        const AcGePoint3d base(data.bpx, data.bpy, data.bpz);
        if (m_drawing.findBlock(name)) {
            note("block " + printable(name) + " is defined twice; the first definition is kept");
            m_inRepeatedBlock = true;
            return;
        }
        m_block = m_drawing.addBlock(name, base);
    }
    void endBlock() override {
        endInsert();
        m_block = 0;
        m_inPaperSpace = m_inRepeatedBlock = false;
        m_openBlock.reset();
    }
    // The end of a section: a block still open there ends with it, so that nothing after it lands in it.
    void closeSection() {
        if (m_openBlock)
            note("block " + printable(*m_openBlock) + " has no ENDBLK; it ends where its section ends");
        endBlock();
    }

    // --- records read here
    void addGeometry(std::string_view type, const Record& r) {
        if (type == "LINE") {
            addOwn(Line{r.point(10), r.point(11)}, r);
        } else if (type == "ARC") {
            addOwn(Arc{r.point(10), r.number(40), r.number(50) * kDegree, r.number(51) * kDegree}, r);
        } else if (type == "CIRCLE") {
            addOwn(Circle{r.point(10), r.number(40)}, r);
        } else {
            // A face of three corners may leave out the fourth, which is then the third.
            Face face;
            for (int i = 0; i < 4; ++i)
                face.corners[i] = i == 0 || r.has(10 + i) ? r.point(10 + i) : face.corners[i - 1];
            addOwn(face, r);
        }
    }
    void takeText(const Record& r) {
        addOwn(Text{r.point(10), r.number(40), r.number(50) * kDegree,
                    r.number(41, 1) > 0 ? r.number(41, 1) : 1, decode(r.text(1)), decode(r.text(7))},
               r);
    }
    void takeInsert(const Record& r) {
        Insert insert;
        insert.block = decode(r.text(2));
        insert.position = r.point(10);
        insert.xScale = r.number(41, 1);
        insert.yScale = r.number(42, 1);
        insert.zScale = r.number(43, 1);
        insert.rotation = r.number(50) * kDegree;
        if (Entity* added = addOwn(std::move(insert), r)) m_openInsert = added->handle;
    }
    void closeSequence() { endInsert(); }
    void takeAttribute(const Record& r) {
        Entity* owner = m_openInsert ? m_drawing.entity(*m_openInsert) : nullptr;
        if (owner == nullptr) {
            skipped("ATTRIB without its INSERT");
            return;
        }
        std::get<Insert>(owner->geometry)
            .attributes.push_back(Attribute{decode(r.text(2)), decode(r.text(1)), r.point(10), r.number(40),
                                            r.number(50) * kDegree, r.whole(70), decode(r.text(7))});
    }
    void takeAttributeDefinition(const Record& r) {
        AttributeDefinition definition;
        definition.tag = decode(r.text(2));
        definition.prompt = decode(r.text(3));
        definition.defaultValue = decode(r.text(1));
        definition.position = r.point(10);
        definition.height = r.number(40);
        definition.rotation = r.number(50) * kDegree;
        definition.flags = r.whole(70);
        definition.style = decode(r.text(7));
        addOwn(std::move(definition), r);
    }
    void takeMText(const Record& r) {
        MText text;
        text.location = r.point(10);
        text.height = r.number(40);
        text.width = r.number(41);
        // The direction of the text, as an angle or as a vector.
        text.rotation =
            r.has(50) ? r.number(50) * kDegree : std::atan2(r.number(21), r.has(11) ? r.number(11) : 1);
        const int attachment = r.whole(71, 1);
        text.attachment = attachment >= 1 && attachment <= 9 ? attachment : 1;
        text.contents = decode(r.pieces() + r.text(1));
        text.style = decode(r.text(7));
        addOwn(std::move(text), r);
    }
    void setActiveView(const Record& r) {
        if (m_sawActiveView || !sameName(r.text(2), "*Active")) return;
        m_sawActiveView = true;
        const double height = r.number(40);
        if (height > 0) {
            m_drawing.view.centre = AcGePoint2d(r.number(12), r.number(22));
            m_drawing.view.height = height;
        }
        if (r.number(41) > 0) m_drawing.view.aspect = r.number(41);
    }

    // After the last group: layers that entities name but the file's table lacks (a file may have no
    // tables at all), and the current layer and style the header named, when they exist.
    void finish() {
        std::vector<std::string> missing;
        for (const Block& block : m_drawing.blocks()) {
            for (const Entity& entity : block.entities) {
                if (m_drawing.findLayer(entity.layer) == nullptr &&
                    std::none_of(missing.begin(), missing.end(),
                                 [&](const std::string& m) { return sameName(m, entity.layer); })) {
                    missing.push_back(entity.layer);
                }
            }
        }
        for (const std::string& name : missing) m_drawing.addLayer(Layer(name));
        if (!m_currentLayer.empty() && !m_drawing.setCurrentLayer(m_currentLayer)) {
            note("its current layer " + printable(m_currentLayer) +
                 " is missing or frozen; layer 0 is current");
        }
        if (!m_currentStyle.empty()) m_drawing.setCurrentStyle(m_currentStyle);
    }

private:
    std::string decode(const std::string& text) { return m_decoder->convert(text); }
    // Entities come in runs on one layer: the name is decoded once a run.
    const std::string& layerName(const std::string& raw) {
        if (raw != m_lastRawLayer) {
            m_lastRawLayer = raw;
            m_lastLayer = raw.empty() ? "0" : decode(raw);
        }
        return m_lastLayer;
    }

    void endInsert() { m_openInsert.reset(); }
    // An entity read here: its layer, colour and space from its own groups.
    Entity* addOwn(Geometry geometry, const Record& r) {
        endInsert();
        if (m_inRepeatedBlock) return nullptr;
        if (m_inPaperSpace || r.whole(67) != 0) {
            skipped("paper space entity");
            return nullptr;
        }
        Entity entity;
        entity.geometry = std::move(geometry);
        entity.layer = layerName(r.text(8));
        const int colour = r.whole(62, kColourByLayer);
        entity.colour = colour >= 0 && colour <= 256 ? colour : kColourByLayer;
        return &m_drawing.append(m_block, std::move(entity));
    }

    Drawing& m_drawing;
    std::unique_ptr<Transcoder> m_decoder = std::make_unique<Transcoder>("CP1252", Transcoder::ToUtf8);
    std::size_t m_block = 0;             // where entities go: model space, or the block being defined
    bool m_inPaperSpace = false;         // entities here are left out
    bool m_inRepeatedBlock = false;      // and so are those of a block's second definition
    std::optional<Handle> m_openInsert;  // the insert that attributes following now belong to
    std::string m_variable;              // the header variable whose groups follow
    std::string m_currentLayer, m_currentStyle;
    std::optional<std::string> m_openBlock;  // the block being defined, until its ENDBLK
    std::string m_lastRawLayer, m_lastLayer = "0";
    bool m_sawActiveView = false;
    std::vector<std::string> m_notes;
    std::map<std::string, int> m_skipped;
};

// The code page the file's header names and the file's version, found before anything is decoded.
std::pair<std::string, std::string> findCodePage(std::string_view text) {
    TagReader reader(text);
    Tag tag;
    std::string_view variable, version, codePage;
    while (reader.next(tag)) {
        if (tag.code == 0 && tag.value == "ENDSEC") break;
        if (tag.code == 9)
            variable = tag.value;
        else if (variable == "$ACADVER" && tag.code == 1)
            version = tag.value;
        else if (variable == "$DWGCODEPAGE" && tag.code == 3)
            codePage = tag.value;
    }
    return {std::string(codePage), std::string(version)};
}

// dxflib sets up its reading state when it is given a stream to read; the groups are then handed to it
// one by one. Its handler of extended data looks at the code of the group it read last from a stream,
// which a group handed to it does not set: the stream gives it one, a comment that is no extended data.
void prepare(DL_Dxf& dxf, Builder& builder) {
    std::istringstream comment("999\nread group by group\n");
    dxf.in(comment, &builder);
}

// A colour: 1 to 255, and for entities 0 (by block) and 256 (by layer); a layer that is off has its colour
// negative. The reason when the value is none of these.
std::string checkColour(const Tag& tag, bool ofLayer) {
    std::string_view text = tag.value;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '+'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool inRange =
        error == std::errc() && (ofLayer ? value >= -255 && value <= 255 : value >= 0 && value <= 256);
    if (inRange) return {};
    return "colour " + printable(text, 40) + " is not a colour number (" +
           (ofLayer ? "-255 to 255 for a layer" : "0 to 256") + ").";
}

}  // namespace

ReadResult readText(std::string_view text) {
    ReadResult result;
    if (text.empty()) {
        result.error = "the file is empty.";
        return result;
    }
    if (text.substr(0, 18) == "AutoCAD Binary DXF") {
        result.error = "it is a binary DXF file; this host reads DXF text.";
        return result;
    }
    if (text.size() >= 6 && text.substr(0, 4) == "AC10") {
        result.error = "it is a DWG file; this host reads and writes drawings as DXF.";
        return result;
    }
    Drawing drawing;
    // Room for as many entities as a file of this size holds at most, roughly: the vectors do not regrow.
    drawing.reserve(text.size() / 120);
    Builder builder(drawing);
    const auto [codePage, version] = findCodePage(text);
    builder.setCodePage(codePage, version);
    auto dxf = std::make_unique<DL_Dxf>();
    prepare(*dxf, builder);

    TagReader reader(text);
    Tag tag;
    const RecordKind* kind = nullptr;  // of the record being read; null for one skipped
    std::string recordType, section;
    Record record;
    bool inSection = false, expectSectionName = false, sawEof = false, first = true;
    const auto fail = [&](std::size_t line, const std::string& message) {
        result.error = "line " + std::to_string(line) + ": " + message;
        return result;
    };
    while (reader.next(tag)) {
        if (tag.code == 999) continue;
        if (first && !(tag.code == 0 && tag.value == "SECTION")) {
            return fail(tag.line, "this is not a DXF drawing (it does not start with a SECTION).");
        }
        first = false;
        if (expectSectionName) {
            expectSectionName = false;
            if (tag.code != 2) return fail(tag.line, "a SECTION without its name.");
            section = tag.value;
        }
        if (tag.code != 0) {
            if (section == "HEADER") {
                // Read here: a variable may have any name, also one dxflib would take for a record.
                builder.headerGroup(tag);
            } else if (kind != nullptr && kind->groups.test(static_cast<std::size_t>(tag.code))) {
                if (tag.code == 62) {
                    if (const std::string wrong = checkColour(tag, section == "TABLES"); !wrong.empty())
                        return fail(tag.line + 1, wrong);
                }
                if (kind->reader == Reader::Own)
                    record.add(tag);
                else
                    dxf->processDXFGroup(&builder, tag.code, std::string(tag.value));
            }
            continue;
        }
        if (kind != nullptr && kind->reader == Reader::Own) {
            if (recordType == "ATTDEF")
                builder.takeAttributeDefinition(record);
            else if (recordType == "ATTRIB")
                builder.takeAttribute(record);
            else if (recordType == "MTEXT")
                builder.takeMText(record);
            else if (recordType == "TEXT")
                builder.takeText(record);
            else if (recordType == "INSERT")
                builder.takeInsert(record);
            else if (recordType == "SEQEND")
                builder.closeSequence();
            else if (recordType == "VPORT")
                builder.setActiveView(record);
            else
                builder.addGeometry(recordType, record);
            record.clear();
        }
        recordType = tag.value;
        if (recordType == "SECTION") {
            if (inSection)
                return fail(tag.line, "a SECTION starts inside the " + printable(section, 40) + " section.");
            inSection = expectSectionName = true;
        } else if (recordType == "ENDSEC") {
            if (!inSection) return fail(tag.line, "ENDSEC without its SECTION.");
            inSection = false;
            section.clear();
        } else if (recordType == "EOF") {
            sawEof = true;
        } else if (!inSection) {
            return fail(tag.line, printable(recordType, 40) + " outside any section.");
        }
        kind = kindOf(section, recordType);
        // The 0 group completes the record before it. dxflib is told only of the records it is to read: one
        // it would read in part (a hatch, a spline) must not reach it at all.
        const bool toDxflib = kind != nullptr && kind->reader == Reader::Dxflib;
        dxf->processDXFGroup(&builder, 0, toDxflib ? recordType : std::string());
        if (recordType == "ENDSEC") builder.closeSection();
        if (sawEof) break;
        const bool frame = recordType == "SECTION" || recordType == "ENDSEC" || recordType == "TABLE" ||
                           recordType == "ENDTAB";
        if (kind == nullptr && (section == "ENTITIES" || section == "BLOCKS") && !frame)
            builder.skipped(recordType);
    }
    if (!reader.error().empty()) {
        result.error = first ? "this is not a DXF drawing (" + reader.error() + ")." : reader.error();
        return result;
    }
    if (!sawEof) {
        result.error = "the file ends before its EOF group: it is cut short.";
        return result;
    }
    builder.finish();
    result.notes = builder.notes();
    result.drawing = std::move(drawing);
    return result;
}

ReadResult readFile(const std::string& path) {
    ReadResult result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        result.error = std::string(std::strerror(errno)) + ".";
        return result;
    }
    std::string text;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0) text.reserve(static_cast<std::size_t>(size));
        std::rewind(file);
    }
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        result.error = "the file cannot be read.";
        return result;
    }
    return readText(text);
}

}  // namespace cadhost::dxf
