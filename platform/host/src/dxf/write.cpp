// Writing a drawing file: DXF R2000 (AC1015) in code page 936. dxflib writes the records it writes
// completely and right (lines, arcs, circles, faces, texts, layers, blocks); the rest (header, tables,
// inserts with their attributes, attribute definitions, multiline texts, the objects) is written here
// through the same low-level writer, so that every group of the file passes one place.
#include <dxflib/dl_dxf.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <set>

#include "cadhost/dxf.h"
#include "cadwin/files.h"
#include "codepage.h"

namespace cadhost::dxf {

namespace {

// Multiplying radians by this factor gives degrees.
constexpr double kDegrees = 180 / std::numbers::pi;

// Angles are written in degrees. An angle of radians near the largest double would pass it in degrees;
// such an angle is written as the same direction within a turn.
double writableRadians(double radians) {
    // For example, 1e308 radians times about 57.3 overflows to infinity, so fmod brings the angle
    // within one turn, keeping its sign. An infinite or NaN angle turns into NaN here, and dxfReal
    // then flags it.
    return std::isfinite(radians * kDegrees) ? radians : std::fmod(radians, 2 * std::numbers::pi);
}
double degrees(double radians) {
    return writableRadians(radians) * kDegrees;
}

// Named in $DWGCODEPAGE; the Writer's transcoder is set up for the same code page separately.
constexpr const char* kCodePage = "ANSI_936";

// Fixed handles of the tables and the root objects; everything else is numbered from 0x30 on.
enum : int {
    // Handles from 0x30 up are drawn from the writer's counter, so they cannot collide with these.
    kBlockRecordTable = 0x1,
    kLayerTable = 0x2,
    kStyleTable = 0x3,
    kLinetypeTable = 0x5,
    kViewTable = 0x6,
    kUcsTable = 0x7,
    kVportTable = 0x8,
    kAppidTable = 0x9,
    kDimstyleTable = 0xA,
    kRootDictionary = 0xC,
    kGroupDictionary = 0xD,
    kLayoutDictionary = 0x1A,
};

// dxflib's text writer, with its groups gathered in memory: reals in the shortest form that reads back as
// the same double, texts in the file's code page, and an entity's groups that only repeat what their
// absence means left out. dxflib's writer insists on a file stream of its own; it
// is given /dev/null, since the text is written out here, where a failed write can be seen.
class Writer : public DL_WriterA {
public:
    // The base writer's own stream is never used; every group goes into m_out. The transcoder
    // converts each UTF-8 text group to CP936.
    Writer() : DL_WriterA("/dev/null", DL_Codes::AC1015), m_encoder("CP936", Transcoder::FromUtf8) {}

    void dxfReal(int code, double value) const override {
        if (code == 48 && value == 1) return;  // an entity's linetype scale: 1 unless given
        char buffer[40];
        // A non-finite value is written as 0 but flagged, and write() then rejects the whole file
        // rather than return it.
        if (!std::isfinite(value)) {
            m_nonFinite = true;
            value = 0;
        }
        // to_chars without a format gives the shortest text that reads back as the same double; 40
        // bytes hold any double.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
        groupCode(code);
        m_out += text;
        // A whole value such as 3 comes out as "3", and ".0" is appended so it reads as a real:
        // "3.0". A text such as "1e+20" already has an 'e' and is left alone.
        if (text.find_first_of(".e") == std::string_view::npos) m_out += ".0";
        m_out += '\n';
    }
    void dxfInt(int code, int value) const override {
        // An entity's colour and line weight "by layer" are what a missing group means.
        if ((code == 62 && value == kColourByLayer) || (code == 370 && value == -1)) return;
        groupCode(code);
        char buffer[16];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, end);
        m_out += '\n';
    }
    void dxfHex(int code, int value) const override {
        groupCode(code);
        char buffer[16];
        // Hex values are written in capitals, so 26 becomes "1A". The cast to unsigned makes a
        // negative int print as its bit pattern, not with a minus sign.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned>(value), 16);
        for (char* c = buffer; c != end; ++c)
            *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        m_out.append(buffer, end);
        m_out += '\n';
    }
    void dxfString(int code, const char* value) const override {
        // A null pointer is written as an empty value.
        dxfString(code, std::string(value ? value : ""));
    }
    void dxfString(int code, const std::string& value) const override {
        if (code == 6 && value == "ByLayer") return;  // an entity's linetype: by layer unless given
        groupCode(code);
        m_out += m_encoder.convert(value);
        m_out += '\n';
    }
    // A text already in the file's code page.
    void encodedString(int code, std::string_view value) const {
        // This bypasses the encoder, so text that encode() has already converted is not converted
        // a second time.
        groupCode(code);
        m_out += value;
        m_out += '\n';
    }
    std::string encode(const std::string& text) const { return m_encoder.convert(text); }

    // Resets the base writer's handle counter, which handle() and getNextHandle() read; FileWriter
    // uses it to reserve handles.
    void setHandle(unsigned long next) const { m_handle = next; }
    // Moves the buffer out and leaves m_out empty, so what is written next starts a new text.
    std::string take() { return std::move(m_out); }
    bool sawNonFinite() const { return m_nonFinite; }

private:
    // Right-aligns the code in three columns: 0 becomes "  0", 62 becomes " 62" and 370 becomes
    // "370".
    void groupCode(int code) const {
        if (code < 10)
            m_out += "  ";
        else if (code < 100)
            m_out += ' ';
        char buffer[8];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, code);
        m_out.append(buffer, end);
        m_out += '\n';
    }

    // These members are mutable because the dxflib writing methods they serve are const.
    mutable std::string m_out;
    mutable Transcoder m_encoder;
    mutable bool m_nonFinite = false;
};

// Writes one drawing as one DXF text. The writes that assign handles rely on a fixed call order:
// tables() assigns the record and layout handles, and blocks() and objects() read them back.
class FileWriter {
public:
    explicit FileWriter(const Drawing& drawing) : m_drawing(drawing) {}

    std::optional<std::string> write(std::string& error) {
        // The body first, so that the header can name the first handle left free.
        m_w.setHandle(0x30);
        m_w.sectionClasses();
        m_w.sectionEnd();
        tables();
        blocks();
        entities();
        objects();
        m_w.dxfEOF();
        // The body is taken out first, then header() writes into the emptied buffer, and the
        // header is prepended to the body.
        std::string body = m_w.take();
        // By now the body has drawn every handle it needs, so the header's $HANDSEED is the first
        // handle left unused.
        header();
        // The flag is checked after the header as well, because the header's points, such as the
        // extents, can also be non-finite.
        if (m_w.sawNonFinite()) {
            error = "the drawing holds a coordinate or size that is not a finite number.";
            return std::nullopt;
        }
        return m_w.take() + body;
    }

private:
    void header() {
        const unsigned long seed = m_w.getNextHandle();
        m_w.sectionHeader();
        variable("$ACADVER", 1, "AC1015");
        variable("$DWGCODEPAGE", 3, kCodePage);
        point("$INSBASE", m_drawing.insertionBase);
        const Extents extents = m_drawing.extents();
        // An empty drawing gets an inverted box, with the minimum at 1e20 above the maximum at
        // -1e20.
        point("$EXTMIN", extents.empty ? AcGePoint3d(1e20, 1e20, 1e20) : extents.min);
        point("$EXTMAX", extents.empty ? AcGePoint3d(-1e20, -1e20, -1e20) : extents.max);
        variable("$CLAYER", 8, m_drawing.currentLayer());
        variable("$TEXTSTYLE", 7, m_drawing.currentStyle());
        m_w.dxfString(9, "$HANDSEED");
        m_w.dxfHex(5, static_cast<int>(seed));
        m_w.sectionEnd();
    }
    void variable(const char* name, int code, const std::string& value) {
        m_w.dxfString(9, name);
        m_w.dxfString(code, value);
    }
    void point(const char* name, const AcGePoint3d& p) {
        m_w.dxfString(9, name);
        m_w.coord(10, p.x, p.y, p.z);
    }

    // --- tables
    void table(const char* name, int handle, int count) {
        // Each table's owner group 330 is 0, and group 70 holds the record count, which must match
        // the number of records written after the table.
        m_w.dxfString(0, "TABLE");
        m_w.dxfString(2, name);
        m_w.dxfHex(5, handle);
        m_w.dxfHex(330, 0);
        m_w.dxfString(100, "AcDbSymbolTable");
        m_w.dxfInt(70, count);
    }
    unsigned long record(const char* type, int tableHandle, const char* subclass, const std::string& name,
                         int flags) {
        m_w.dxfString(0, type);
        // dxflib's handle() writes the next handle as group 5, returns it and advances the
        // counter; the handle is returned so that callers can link to this record.
        const unsigned long handle = m_w.handle();
        m_w.dxfHex(330, tableHandle);
        m_w.dxfString(100, "AcDbSymbolTableRecord");
        m_w.dxfString(100, subclass);
        m_w.dxfString(2, name);
        m_w.dxfInt(70, flags);
        return handle;
    }

    void tables() {
        m_w.sectionTables();

        table("VPORT", kVportTable, 1);
        // A single viewport record: groups 12 and 22 hold the view centre, 40 its height and 41
        // its aspect.
        record("VPORT", kVportTable, "AcDbViewportTableRecord", "*Active", 0);
        m_w.dxfReal(10, 0);
        m_w.dxfReal(20, 0);
        m_w.dxfReal(11, 1);
        m_w.dxfReal(21, 1);
        m_w.dxfReal(12, m_drawing.view.centre.x);
        m_w.dxfReal(22, m_drawing.view.centre.y);
        m_w.coord(16, 0, 0, 1);  // looking down on the xy plane
        m_w.coord(17, 0, 0, 0);
        m_w.dxfReal(40, m_drawing.view.height);
        m_w.dxfReal(41, m_drawing.view.aspect);
        m_w.dxfReal(42, 50);
        m_w.tableEnd();

        table("LTYPE", kLinetypeTable, 3);
        // Three linetypes are written, and only Continuous gets a description.
        for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
            record("LTYPE", kLinetypeTable, "AcDbLinetypeTableRecord", name, 0);
            m_w.dxfString(3, std::strcmp(name, "Continuous") == 0 ? "Solid line" : "");
            m_w.dxfInt(72, 65);
            m_w.dxfInt(73, 0);
            m_w.dxfReal(40, 0);
        }
        m_w.tableEnd();

        std::vector<Layer> layers = m_drawing.layers();
        // Missing layers are added before the table head, so that the count written in group 70
        // includes them.
        addReferencedLayers(layers);
        table("LAYER", kLayerTable, static_cast<int>(layers.size()));
        for (const Layer& layer : layers) {
            // Frozen is bit 1 and locked is bit 4, so a layer that is both frozen and locked gets
            // 5.
            const int flags = (layer.frozen ? 1 : 0) | (layer.locked ? 4 : 0);
            record("LAYER", kLayerTable, "AcDbLayerTableRecord", layer.name, flags);
            // A layer that is off is written with its colour negative.
            m_w.dxfInt(62, layer.on ? layer.colour : -layer.colour);
            m_w.dxfString(6, "Continuous");
            m_w.dxfInt(370, -3);
        }
        m_w.tableEnd();

        table("STYLE", kStyleTable, static_cast<int>(m_drawing.styles().size()));
        for (const TextStyle& style : m_drawing.styles()) {
            record("STYLE", kStyleTable, "AcDbTextStyleTableRecord", style.name, style.vertical ? 4 : 0);
            m_w.dxfReal(40, style.height);
            m_w.dxfReal(41, style.widthFactor);
            m_w.dxfReal(50, style.obliquing);
            // Backwards is bit 2 and upside down is bit 4, so a style that is both gets 6.
            m_w.dxfInt(71, (style.backwards ? 2 : 0) | (style.upsideDown ? 4 : 0));
            // A style with no fixed height (0 or less) gets 2.5 here.
            m_w.dxfReal(42, style.height > 0 ? style.height : 2.5);
            m_w.dxfString(3, style.font);
            m_w.dxfString(4, style.bigFont);
        }
        m_w.tableEnd();

        table("VIEW", kViewTable, 0);
        m_w.tableEnd();
        table("UCS", kUcsTable, 0);
        m_w.tableEnd();
        table("APPID", kAppidTable, 1);
        record("APPID", kAppidTable, "AcDbRegAppTableRecord", "ACAD", 0);
        m_w.tableEnd();

        table("DIMSTYLE", kDimstyleTable, 1);
        m_w.dxfString(100, "AcDbDimStyleTable");
        m_w.dxfString(0, "DIMSTYLE");
        // The dimension style record carries its handle in group 105, not 5, so the handle is
        // written by hand and the counter is moved past it.
        m_w.dxfHex(105, static_cast<int>(m_w.getNextHandle()));
        m_w.setHandle(m_w.getNextHandle() + 1);
        m_w.dxfHex(330, kDimstyleTable);
        m_w.dxfString(100, "AcDbSymbolTableRecord");
        m_w.dxfString(100, "AcDbDimStyleTableRecord");
        m_w.dxfString(2, "Standard");
        m_w.dxfInt(70, 0);
        m_w.tableEnd();

        // Block records come first in the handle order their blocks and layouts refer to.
        table("BLOCK_RECORD", kBlockRecordTable, static_cast<int>(m_drawing.blocks().size() + 1));
        // Entry 0 of blocks() gets no record of its own. The two space records are written
        // instead, so the count is size() minus 1 plus 2, which is size() + 1.
        m_modelSpaceRecord =
            record("BLOCK_RECORD", kBlockRecordTable, "AcDbBlockTableRecord", "*Model_Space", 0);
        // The layout's handle is reserved between the records, so group 340 can point at a layout
        // that objects() writes later.
        m_modelLayout = m_w.getNextHandle();
        m_w.setHandle(m_modelLayout + 1);
        m_w.dxfHex(340, static_cast<int>(m_modelLayout));
        m_paperSpaceRecord =
            record("BLOCK_RECORD", kBlockRecordTable, "AcDbBlockTableRecord", "*Paper_Space", 0);
        m_paperLayout = m_w.getNextHandle();
        m_w.setHandle(m_paperLayout + 1);
        m_w.dxfHex(340, static_cast<int>(m_paperLayout));
        for (std::size_t i = 1; i < m_drawing.blocks().size(); ++i) {
            m_blockRecords.push_back(record("BLOCK_RECORD", kBlockRecordTable, "AcDbBlockTableRecord",
                                            m_drawing.blocks()[i].name, 0));
            // User blocks point at no layout.
            m_w.dxfHex(340, 0);
        }
        m_w.tableEnd();
        m_w.sectionEnd();
    }

    // Layers that entities name but the drawing lacks: written as plain layers, so that no reader finds
    // an entity on a layer the file does not have.
    void addReferencedLayers(std::vector<Layer>& layers) const {
        // A set adds a layer named by many entities only once, and adds the layers in sorted
        // order.
        std::set<std::string> missing;
        for (const Block& block : m_drawing.blocks()) {
            for (const Entity& entity : block.entities) {
                // Erased entities are skipped here, just as in writeEntity, so no layer is added
                // for an entity that is never written.
                if (!entity.erased && m_drawing.findLayer(entity.layer) == nullptr)
                    missing.insert(entity.layer);
            }
        }
        for (const std::string& name : missing) layers.emplace_back(name);
    }

    // --- blocks and entities
    void blockEntry(const std::string& name, unsigned long owner, const AcGePoint3d& base, bool paperSpace) {
        m_w.dxfString(0, "BLOCK");
        // The BLOCK entry gets a handle of its own, but nothing refers to it, so it is not kept.
        m_w.handle();
        m_w.dxfHex(330, static_cast<int>(owner));
        m_w.dxfString(100, "AcDbEntity");
        // Group 67 with the value 1 is written only for the paper space entries.
        if (paperSpace) m_w.dxfInt(67, 1);
        m_w.dxfString(8, "0");
        m_w.dxfString(100, "AcDbBlockBegin");
        m_w.dxfString(2, name);
        m_w.dxfInt(70, 0);
        m_w.coord(10, base.x, base.y, base.z);
        m_w.dxfString(3, name);
        m_w.dxfString(1, "");
    }
    void blockEnd(unsigned long owner, bool paperSpace) {
        m_w.dxfString(0, "ENDBLK");
        m_w.handle();
        m_w.dxfHex(330, static_cast<int>(owner));
        m_w.dxfString(100, "AcDbEntity");
        if (paperSpace) m_w.dxfInt(67, 1);
        m_w.dxfString(8, "0");
        m_w.dxfString(100, "AcDbBlockEnd");
    }

    void blocks() {
        m_w.sectionBlocks();
        // Both space blocks are written empty; model space entities go to the ENTITIES section
        // instead.
        blockEntry("*Model_Space", m_modelSpaceRecord, AcGePoint3d::kOrigin, false);
        blockEnd(m_modelSpaceRecord, false);
        blockEntry("*Paper_Space", m_paperSpaceRecord, AcGePoint3d::kOrigin, true);
        blockEnd(m_paperSpaceRecord, true);
        for (std::size_t i = 1; i < m_drawing.blocks().size(); ++i) {
            const Block& block = m_drawing.blocks()[i];
            // m_blockRecords was filled in this same order in tables(), so block i finds its
            // record at i - 1.
            blockEntry(block.name, m_blockRecords[i - 1], block.base, false);
            for (const Entity& entity : block.entities) writeEntity(entity);
            blockEnd(m_blockRecords[i - 1], false);
        }
        m_w.sectionEnd();
    }

    void entities() {
        m_w.sectionEntities();
        for (const Entity& entity : m_drawing.modelSpace().entities) writeEntity(entity);
        m_w.sectionEnd();
    }

    std::string styleName(const std::string& name) const {
        // An empty or unknown style name falls back to the drawing's current style.
        if (!name.empty() && m_drawing.findStyle(name) != nullptr) return name;
        return m_drawing.currentStyle();
    }

    // The groups every entity starts with.
    void entityHead(const char* type, const Entity& entity) {
        m_w.entity(type);
        m_w.dxfString(100, "AcDbEntity");
        m_w.entityAttributes(attributes(entity));
    }
    DL_Attributes attributes(const Entity& entity) const {
        // Of the values dxflib writes for these, the Writer's overrides drop linetype "ByLayer",
        // line weight -1 and colour by layer, so an entity carries only the groups that differ
        // from by layer.
        return DL_Attributes(entity.layer, entity.colour, -1, -1, "ByLayer");
    }

    void writeEntity(const Entity& entity) {
        // Erased entities write nothing at all.
        if (entity.erased) return;
        const DL_Attributes attrs = attributes(entity);
        std::visit(
            [&](const auto& g) {
                using T = std::decay_t<decltype(g)>;
                if constexpr (std::is_same_v<T, Line>) {
                    m_dxf.writeLine(
                        m_w, DL_LineData(g.start.x, g.start.y, g.start.z, g.end.x, g.end.y, g.end.z), attrs);
                } else if constexpr (std::is_same_v<T, Arc>) {
                    m_dxf.writeArc(m_w,
                                   DL_ArcData(g.centre.x, g.centre.y, g.centre.z, g.radius,
                                              degrees(g.startAngle), degrees(g.endAngle)),
                                   attrs);
                } else if constexpr (std::is_same_v<T, Circle>) {
                    m_dxf.writeCircle(m_w, DL_CircleData(g.centre.x, g.centre.y, g.centre.z, g.radius),
                                      attrs);
                } else if constexpr (std::is_same_v<T, Face>) {
                    DL_3dFaceData face;
                    face.thickness = 0;
                    for (int i = 0; i < 4; ++i) {
                        face.x[i] = g.corners[i].x;
                        face.y[i] = g.corners[i].y;
                        face.z[i] = g.corners[i].z;
                    }
                    m_dxf.write3dFace(m_w, face, attrs);
                } else if constexpr (std::is_same_v<T, Text>) {
                    // Unlike the arc's angles, the rotation goes to dxflib without degrees(); it
                    // is only passed through writableRadians.
                    m_dxf.writeText(m_w,
                                    DL_TextData(g.position.x, g.position.y, g.position.z, 0, 0, 0, g.height,
                                                g.widthFactor, 0, 0, 0, g.text, styleName(g.style),
                                                writableRadians(g.rotation)),
                                    attrs);
                } else if constexpr (std::is_same_v<T, MText>) {
                    writeMText(entity, g);
                } else if constexpr (std::is_same_v<T, Insert>) {
                    writeInsert(entity, g);
                } else if constexpr (std::is_same_v<T, AttributeDefinition>) {
                    writeAttributeDefinition(entity, g);
                }
            },
            entity.geometry);
    }

    // dxflib cuts long texts into pieces of 250 bytes before they are encoded, which could cut a character
    // in two; here the encoded text is cut, between characters of the code page.
    void writeMText(const Entity& entity, const MText& g) {
        entityHead("MTEXT", entity);
        m_w.dxfString(100, "AcDbMText");
        m_w.coord(10, g.location.x, g.location.y, g.location.z);
        m_w.dxfReal(40, g.height);
        m_w.dxfReal(41, g.width);
        m_w.dxfInt(71, g.attachment);
        m_w.dxfInt(72, 1);
        // The text is encoded once, so the cutting below works on code-page bytes.
        const std::string text = m_w.encode(g.contents);
        std::size_t at = 0;
        // Every full 250-byte piece but the last goes out as group 3, and the rest, at most 250
        // bytes, goes out as group 1. A text of 250 bytes or less becomes one group 1.
        while (text.size() - at > 250) {
            std::size_t cut = at;
            // GBK: a byte of 0x80 or more starts a two-byte character.
            while (cut < at + 250) {
                // For example, if the byte at offset 249 of a piece starts a two-byte character,
                // cut + 2 exceeds the limit, so the loop stops and the piece is 249 bytes long.
                // The next piece then starts with that character.
                const std::size_t length = static_cast<unsigned char>(text[cut]) >= 0x80 ? 2 : 1;
                if (cut + length > at + 250) break;
                cut += length;
            }
            m_w.encodedString(3, std::string_view(text).substr(at, cut - at));
            at = cut;
        }
        // The remainder can be empty when the text is empty.
        m_w.encodedString(1, std::string_view(text).substr(at));
        m_w.dxfString(7, styleName(g.style));
        m_w.dxfReal(50, degrees(g.rotation));
        m_w.dxfInt(73, 1);
        m_w.dxfReal(44, 1);
    }

    void writeInsert(const Entity& entity, const Insert& g) {
        entityHead("INSERT", entity);
        m_w.dxfString(100, "AcDbBlockReference");
        // Group 66 with the value 1 tells readers that attributes and a SEQEND follow the insert.
        if (!g.attributes.empty()) m_w.dxfInt(66, 1);
        m_w.dxfString(2, g.block);
        m_w.coord(10, g.position.x, g.position.y, g.position.z);
        m_w.dxfReal(41, g.xScale);
        m_w.dxfReal(42, g.yScale);
        m_w.dxfReal(43, g.zScale);
        m_w.dxfReal(50, degrees(g.rotation));
        // An insert without attributes ends here, with no SEQEND.
        if (g.attributes.empty()) return;
        for (const Attribute& a : g.attributes) {
            textPart("ATTRIB", entity, a.position, a.height, a.value, a.rotation, a.style);
            m_w.dxfString(100, "AcDbAttribute");
            m_w.dxfString(2, a.tag);
            m_w.dxfInt(70, a.flags);
        }
        // The SEQEND closing the attributes takes the insert's layer and colour.
        entityHead("SEQEND", entity);
    }

    void writeAttributeDefinition(const Entity& entity, const AttributeDefinition& g) {
        // The default value goes where a text's value goes, in group 1.
        textPart("ATTDEF", entity, g.position, g.height, g.defaultValue, g.rotation, g.style);
        m_w.dxfString(100, "AcDbAttributeDefinition");
        m_w.dxfString(3, g.prompt);
        m_w.dxfString(2, g.tag);
        m_w.dxfInt(70, g.flags);
    }

    // The text that attributes and their definitions are, before their own groups.
    void textPart(const char* type, const Entity& entity, const AcGePoint3d& position, double height,
                  const std::string& text, double rotation, const std::string& style) {
        entityHead(type, entity);
        m_w.dxfString(100, "AcDbText");
        m_w.coord(10, position.x, position.y, position.z);
        m_w.dxfReal(40, height);
        m_w.dxfString(1, text);
        m_w.dxfReal(50, degrees(rotation));
        m_w.dxfString(7, styleName(style));
    }

    // --- objects: the root dictionary with the groups and the two layouts.
    void dictionary(int handle, int owner,
                    const std::vector<std::pair<std::string, unsigned long>>& entries) {
        m_w.dxfString(0, "DICTIONARY");
        m_w.dxfHex(5, handle);
        m_w.dxfHex(330, owner);
        m_w.dxfString(100, "AcDbDictionary");
        m_w.dxfInt(281, 1);
        for (const auto& [name, entry] : entries) {
            m_w.dxfString(3, name);
            // Entries are written in the order given, each as a name in group 3 and a handle in
            // group 350.
            m_w.dxfHex(350, static_cast<int>(entry));
        }
    }
    void layout(unsigned long handle, const char* name, int order, unsigned long blockRecord) {
        m_w.dxfString(0, "LAYOUT");
        m_w.dxfHex(5, static_cast<int>(handle));
        m_w.dxfHex(330, kLayoutDictionary);
        m_w.dxfString(100, "AcDbPlotSettings");
        m_w.dxfString(1, "");
        m_w.dxfString(100, "AcDbLayout");
        m_w.dxfString(1, name);
        m_w.dxfInt(70, 1);
        m_w.dxfInt(71, order);
        m_w.coord(10, 0, 0);
        m_w.coord(11, 420, 297);
        m_w.coord(12, 0, 0, 0);
        m_w.coord(14, 0, 0, 0);
        m_w.coord(15, 0, 0, 0);
        m_w.dxfReal(146, 0);
        m_w.coord(13, 0, 0, 0);
        m_w.coord(16, 1, 0, 0);
        m_w.coord(17, 0, 1, 0);
        m_w.dxfInt(76, 0);
        m_w.dxfHex(330, static_cast<int>(blockRecord));
    }

    void objects() {
        m_w.sectionObjects();
        // The root dictionary has owner 0 and lists the group and layout dictionaries by their
        // fixed handles.
        dictionary(kRootDictionary, 0,
                   {{"ACAD_GROUP", kGroupDictionary}, {"ACAD_LAYOUT", kLayoutDictionary}});
        dictionary(kGroupDictionary, kRootDictionary, {});
        dictionary(kLayoutDictionary, kRootDictionary,
                   {{"Layout1", m_paperLayout}, {"Model", m_modelLayout}});
        layout(m_modelLayout, "Model", 0, m_modelSpaceRecord);
        layout(m_paperLayout, "Layout1", 1, m_paperSpaceRecord);
        m_w.sectionEnd();
    }

    const Drawing& m_drawing;
    Writer m_w;
    DL_Dxf m_dxf;
    // These handles are set in tables() and read in blocks() and objects(), which is why write()
    // calls tables() before those two.
    unsigned long m_modelSpaceRecord = 0, m_paperSpaceRecord = 0, m_modelLayout = 0, m_paperLayout = 0;
    std::vector<unsigned long> m_blockRecords;
};

}  // namespace

std::optional<std::string> writeText(const Drawing& drawing, std::string& error) {
    // Each call builds a new FileWriter, so handle numbering and the kept records start fresh for
    // every file.
    return FileWriter(drawing).write(error);
}

bool writeFile(const Drawing& drawing, const std::string& path, std::string& error) {
    const std::optional<std::string> text = writeText(drawing, error);
    if (!text) return false;
    // The file is touched only after the whole text has been built, so a drawing that fails with a
    // non-finite value leaves the file as it was.
    const cadwin::Replacement written = cadwin::ReplaceFile(path, *text);
    // written.error is passed to strerror as an error number, and the message ends with a full
    // stop.
    if (!written) error = std::strerror(written.error) + std::string(".");
    return static_cast<bool>(written);
}

}  // namespace cadhost::dxf
