/*
 * Checks the cadhost DXF writer and reader by writing one sample drawing to text, reading it back
 * and comparing a text dump of each, and by feeding the reader cut, damaged, foreign and hostile
 * files to see the reason or notes it returns. sample() builds a drawing holding every kind of
 * geometry, on() wraps geometry in an entity, and dump() flattens a drawing so that equal dumps
 * stand for equal drawings. dxf::writeText gives an optional text and fills an error string.
 * dxf::readText gives a ReadResult holding an optional drawing, an error and a list of notes. The
 * on-disk fixture gives each process its own temporary folder for the writeFile and readFile
 * tests.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "cadhost/dxf.h"
#include "cadwin/numbers.h"

namespace cadhost {
namespace {

namespace fs = std::filesystem;

std::string n(double value) {
    return cadwin::formatShortest(value);
}
// Angles are held in radians and written in degrees: they come back to 15 digits.
std::string a(double radians) {
    return cadwin::formatG15(radians);
}
// A point dumps as its three coordinates joined by commas with no spaces, so one point stays one
// space-separated field of the dump.
std::string p(const AcGePoint3d& point) {
    return n(point.x) + "," + n(point.y) + "," + n(point.z);
}

// Everything a drawing holds, with every number to its last digit: two drawings are alike when their dumps
// are equal.
std::string dump(const Drawing& d) {
    std::ostringstream out;
    // The first dump line holds the drawing-wide state: current layer and style, insertion base,
    // and the view's centre, height and aspect. A writer that drops any of these fails the round
    // trip.
    out << "current " << d.currentLayer() << " style " << d.currentStyle() << " base " << p(d.insertionBase)
        << " view " << n(d.view.centre.x) << "," << n(d.view.centre.y) << " " << n(d.view.height) << " "
        << n(d.view.aspect) << "\n";
    for (const Layer& l : d.layers()) {
        // The three flags are run together in the order on, frozen, locked, with no separator.
        out << "layer " << l.name << " " << l.colour << " " << l.on << l.frozen << l.locked << "\n";
    }
    for (const TextStyle& s : d.styles()) {
        out << "style " << s.name << " " << s.font << " " << n(s.height) << " " << n(s.widthFactor) << " "
            << n(s.obliquing) << " " << s.backwards << s.upsideDown << "\n";
    }
    for (const Block& b : d.blocks()) {
        out << "block " << b.name << " " << p(b.base) << "\n";
        for (const Entity& e : b.entities) {
            // Erased entities are left out of the dump, so the sample's erased line leaves the
            // dumps equal whether the writer keeps it or drops it.
            if (e.erased) continue;
            // typeName gives the kind of geometry. Each branch below adds only the fields of its
            // own kind, so a kind with no branch dumps just its type, layer and colour.
            out << "  " << typeName(e.geometry) << " " << e.layer << " " << e.colour;
            std::visit(
                [&](const auto& g) {
                    using T = std::decay_t<decltype(g)>;
                    // The test compares the decayed type, so a const or reference qualifier on g
                    // does not stop a branch from matching.
                    if constexpr (std::is_same_v<T, Line>) out << " " << p(g.start) << " " << p(g.end);
                    if constexpr (std::is_same_v<T, Arc>) {
                        out << " " << p(g.centre) << " " << n(g.radius) << " " << a(g.startAngle) << " "
                            << a(g.endAngle);
                    }
                    if constexpr (std::is_same_v<T, Circle>) out << " " << p(g.centre) << " " << n(g.radius);
                    if constexpr (std::is_same_v<T, Face>) {
                        // Each of the four corners is printed, including a fourth that repeats the
                        // third.
                        for (const AcGePoint3d& c : g.corners) out << " " << p(c);
                    }
                    if constexpr (std::is_same_v<T, Text>) {
                        out << " " << p(g.position) << " " << n(g.height) << " " << a(g.rotation) << " "
                            << n(g.widthFactor) << " [" << g.text << "] " << g.style;
                    }
                    if constexpr (std::is_same_v<T, MText>) {
                        out << " " << p(g.location) << " " << n(g.height) << " " << n(g.width) << " "
                            << a(g.rotation) << " " << g.attachment << " [" << g.contents << "] " << g.style;
                    }
                    if constexpr (std::is_same_v<T, AttributeDefinition>) {
                        out << " " << g.tag << " [" << g.prompt << "] [" << g.defaultValue << "] "
                            << p(g.position) << " " << n(g.height) << " " << a(g.rotation) << " " << g.flags
                            << " " << g.style;
                    }
                    if constexpr (std::is_same_v<T, Insert>) {
                        out << " " << g.block << " " << p(g.position) << " " << n(g.xScale) << " "
                            << n(g.yScale) << " " << n(g.zScale) << " " << a(g.rotation);
                        // Attributes are dumped in the order the insert holds them, so a reader
                        // that reorders them fails the comparison.
                        for (const Attribute& r : g.attributes) {
                            out << " " << r.tag << "=[" << r.value << "] " << p(r.position) << " "
                                << n(r.height) << " " << a(r.rotation) << " " << r.flags;
                        }
                    }
                },
                e.geometry);
            out << "\n";
        }
    }
    return out.str();
}

// on() puts geometry on a layer. Its colour is kColourByLayer unless one is given, as the green
// line in sample() is given 3.
Entity on(const std::string& layer, Geometry geometry, int colour = kColourByLayer) {
    Entity e;
    e.layer = layer;
    e.colour = colour;
    e.geometry = std::move(geometry);
    return e;
}

// A drawing with one of everything, Chinese names and awkward numbers.
Drawing sample() {
    Drawing d;
    Layer model("RUSY");
    model.colour = 120;
    model.frozen = true;
    d.addLayer(model);
    Layer pattern("展开图");
    pattern.colour = 51;
    pattern.on = false;
    pattern.locked = true;
    d.addLayer(pattern);
    d.setCurrentLayer("展开图");
    // The style is dereferenced without a check: the test relies on a new drawing already holding
    // STANDARD. A file read with no tables also comes back with exactly one style.
    TextStyle& standard = *d.findStyle("STANDARD");
    standard.font = "宋体";
    standard.height = 2.5;
    standard.widthFactor = 0.8;
    standard.obliquing = 15;
    standard.backwards = true;
    // 1.0/3 has no short decimal form, so every digit of the view centre must be written for the
    // round trip to match.
    d.view.centre = AcGePoint2d(1.0 / 3, -2.5);
    d.view.height = 123.456;
    d.insertionBase = AcGePoint3d(1, 2, 3);

    // addBlock returns the new block's index. Index 0, used by the appends below, is model space.
    const std::size_t label = d.addBlock("标签", AcGePoint3d(0.5, 0.25, 0));
    d.append(label, on("0", Line{AcGePoint3d(0, 0, 0), AcGePoint3d(60, 0, 0)}));
    AttributeDefinition definition;
    definition.tag = "D";
    definition.prompt = "外径";
    definition.defaultValue = "340";
    definition.position = AcGePoint3d(2, 12, 0);
    definition.height = 3.5;
    definition.flags = 8;
    definition.style = "STANDARD";
    d.append(label, on("0", definition));

    // Values here test the number writer: negative zero, 1e-12, -1e-7, 1e15 and a seven-digit
    // fraction. The third and fourth corners are equal, as in a three-cornered face.
    d.append(0, on("RUSY", Face{{AcGePoint3d(0.1, 1.0 / 3, -1e-7), AcGePoint3d(123456.789, 2, 1e-12),
                                 AcGePoint3d(-0.0, 1e15, 3), AcGePoint3d(-0.0, 1e15, 3)}}));
    // 6e-300 is near the bottom of the double range. Colour 3 is given outright, unlike the
    // by-layer default of the other entities.
    d.append(0, on("RUSY", Line{AcGePoint3d(1, 2, 3), AcGePoint3d(4.25, -5, 6e-300)}, 3));
    // The end angle is a full turn in radians. Through degrees and back, it need only match to the
    // 15 digits a() prints.
    d.append(0, on("展开图", Arc{AcGePoint3d(0, 0, 0), 87.65432101234, 0.6417, 2 * 3.141592653589793}));
    d.append(0, on("展开图", Circle{AcGePoint3d(5, 5, 0), 0.001}));
    // "%%c" is kept as literal text, so the reader must not turn it into anything else.
    d.append(0, on("0", Text{AcGePoint3d(1, 2, 0), 2.5, 0.5, 0.75, "正螺旋面板 α=36.77° %%c", "STANDARD"}));
    // A long text: its pieces are cut between characters.
    d.append(0, on("0", MText{AcGePoint3d(3, 4, 0), 5, 80, 0.25, 2,
                              std::string(249, 'x') + std::string(120, 'y') + "螺旋", "STANDARD"}));
    Insert insert;
    insert.block = "标签";
    insert.position = AcGePoint3d(237.18, 0, 0);
    insert.xScale = 197;
    insert.yScale = -197;
    insert.zScale = 197;
    insert.rotation = 0.1;
    insert.attributes.push_back(Attribute{"D", "340.00", AcGePoint3d(1, 2, 3), 689.5, 0.1, 0, "STANDARD"});
    // 한 has no GBK code, so the writer must escape it. The code-page test looks for \U+D55C in the
    // text.
    insert.attributes.push_back(Attribute{"备注", "한", AcGePoint3d(4, 5, 6), 1, 0, 1, "STANDARD"});
    d.append(0, on("RUSY", insert));
    // A default Line that is marked erased. dump() skips it, so it must not disturb the round
    // trip.
    Entity erased = on("0", Line{});
    erased.erased = true;
    d.append(0, erased);
    return d;
}

// The round trip must give back the same dump and add no notes, since everything in sample() is
// held by the host.
TEST(DrawingFiles, EverythingTheHostHoldsSurvivesARoundTrip) {
    const Drawing original = sample();
    std::string error;
    const std::optional<std::string> text = dxf::writeText(original, error);
    ASSERT_TRUE(text) << error;
    const dxf::ReadResult read = dxf::readText(*text);
    ASSERT_TRUE(read.drawing) << read.error;
    EXPECT_TRUE(read.notes.empty());
    EXPECT_EQ(dump(*read.drawing), dump(original));
    // Read and written again, the same drawing: nothing drifts.
    const std::optional<std::string> again = dxf::writeText(*read.drawing, error);
    // The second read is dereferenced unchecked; it can only be reached once the first read and
    // write have succeeded.
    EXPECT_EQ(dump(*dxf::readText(*again).drawing), dump(*read.drawing));
}

TEST(DrawingFiles, TextsAreWrittenInCodePage936) {
    std::string error;
    const std::string text = *dxf::writeText(sample(), error);
    // Groups are written as the code right-aligned in three places on one line and the value on
    // the next, so code 3 carries the code-page name.
    EXPECT_NE(text.find("$DWGCODEPAGE\n  3\nANSI_936\n"), std::string::npos);
    EXPECT_NE(text.find("\xD5\xFD\xC2\xDD\xD0\xFD"), std::string::npos);  // 正螺旋 in GBK
    // A character GBK lacks goes as the escape drawing files use.
    EXPECT_NE(text.find("\\U+D55C"), std::string::npos);
    // The multiline text's pieces are at most 250 bytes, and none ends inside a character.
    const std::size_t piece = text.find("\n  3\nxxx");
    ASSERT_NE(piece, std::string::npos);
    // piece + 5 skips the 5 characters "\n  3\n" to the first x. The next newline ends the value,
    // which must be exactly 250 bytes long.
    EXPECT_EQ(text.find('\n', piece + 5) - (piece + 5), 250u);
}

TEST(DrawingFiles, OtherCodePagesAndEscapesAreRead) {
    // Under ANSI_1252 the byte \xB0 is the degree sign, and each \U+ escape gives one character,
    // so the text must read "90° 螺旋".
    const std::string text =
        "  0\nSECTION\n  2\nHEADER\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nTEXT\n  8\nWALLS\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n  1\n90\xB0 \\U+87BA\\U+65CB\n"
        "  0\n3DFACE\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n 12\n1\n 22\n1\n 32\n0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    const dxf::ReadResult read = dxf::readText(text);
    ASSERT_TRUE(read.drawing) << read.error;
    // at() throws if the entity is missing, so a read that drops the TEXT fails the test rather
    // than reading past the end.
    const Entity& entity = read.drawing->modelSpace().entities.at(0);
    EXPECT_EQ(std::get<Text>(entity.geometry).text, "90° 螺旋");
    // A layer an entity names but no table holds is made.
    EXPECT_NE(read.drawing->findLayer("WALLS"), nullptr);
    // A face whose fourth corner is left out has three.
    const Face& face = std::get<Face>(read.drawing->modelSpace().entities.at(1).geometry);
    // The face gives no group 13, so the missing fourth corner must equal the third, (1,1,0).
    EXPECT_TRUE(face.corners[3].isEqualTo(AcGePoint3d(1, 1, 0)));
}

TEST(DrawingFiles, DamagedFilesAreRefusedWithTheReason) {
    std::string error;
    const std::string good = *dxf::writeText(sample(), error);
    const std::size_t entities = good.find("ENTITIES");
    std::string badNumber = good;
    // The first character of the first code-10 value after ENTITIES becomes x, which makes the
    // coordinate unreadable as a number.
    badNumber.replace(badNumber.find(" 10\n", entities) + 4, 1, "x");
    std::string notFinite = good;
    const std::size_t coordinate = notFinite.find(" 20\n", entities) + 4;
    // The whole first code-20 value after ENTITIES becomes "nan": it reads as a number, but not a
    // finite one.
    notFinite.replace(coordinate, notFinite.find('\n', coordinate) - coordinate, "nan");
    std::string badCode = good;
    // The first " 62" code line in the file keeps its length of 4 but gains a letter, so the code
    // itself cannot be read.
    badCode.replace(badCode.find(" 62\n"), 4, "6x2\n");
    // entity() wraps the given groups in a one-LINE ENTITIES section that is otherwise well
    // formed, so only those groups can be at fault.
    const auto entity = [](const std::string& groups) {
        return "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n" + groups + "  0\nENDSEC\n  0\nEOF\n";
    };
    // 中 is 3 bytes in UTF-8, so zhong(20) is 60 bytes. If quotes are cut at 40 bytes, as the 40
    // X's in the code-page test show, 14 characters (42 bytes) would not fit, while 13 (39 bytes)
    // do.
    const auto zhong = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "中";
        return text;
    };

    // Each case gives a name for the trace, the file text, and a piece of the error it must raise.
    // The binary DXF text is built with length 22 because its sentinel holds a NUL.
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"empty", "", "empty"},
        {"plain text", "a letter to the workshop\n", "not a DXF drawing"},
        {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "xyz", "binary DXF"},
        {"DWG", "AC1015\0\0\0garbage", "DWG file"},
        {"cut in half", good.substr(0, good.size() / 2), "cut short"},
        {"cut after a group code", good.substr(0, good.find("ENTITIES") + 9) + "  0\n", "before its value"},
        {"cut before EOF", good.substr(0, good.rfind("EOF")), "cut short"},
        {"letter in a coordinate", badNumber, "needs a finite number"},
        {"coordinate not a number", notFinite, "\"nan\""},
        {"group code with a letter", badCode, "group code must be a number"},
        {"unknown group code", "  0\nSECTION\n  2\nENTITIES\n5000\nx\n  0\nENDSEC\n  0\nEOF\n",
         "no group code 5000"},
        {"ENDSEC alone", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nENDSEC\n  0\nEOF\n",
         "ENDSEC without"},
        {"section without name", "  0\nSECTION\n  8\nX\n  0\nEOF\n", "without its name"},
        // What the reason quotes of the file: escaped as in every message, cut between characters.
        {"control characters in a coordinate", entity(" 10\n1\t2\x1B[2J\n"), "not \"1\\t2\\x1B[2J\""},
        {"control characters in a group code", entity("6\r2\xC2\x85\n1\n"), "not \"6\\r2\\u0085\""},
        {"a long coordinate", entity(" 10\n" + zhong(20) + "\n"), "not \"" + zhong(13) + "...\""},
    };
    // Every damaged text must give no drawing and an error holding the expected piece.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const dxf::ReadResult read = dxf::readText(c.text);
        EXPECT_FALSE(read.drawing);
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
    // The reason names the line where the file goes wrong.
    const dxf::ReadResult read = dxf::readText(badNumber);
    const std::size_t line = static_cast<std::size_t>(
        std::count(badNumber.begin(), badNumber.begin() + static_cast<long>(badNumber.find(" 10\nx")), '\n') +
        2);
    // rfind from position 0 only matches at the start, so the message must begin with the line
    // number.
    EXPECT_EQ(read.error.rfind("line " + std::to_string(line) + ":", 0), 0u) << read.error;
}

// The notes list the kinds in order of name (ATTRIB, HATCH, LWPOLYLINE, SPLINE), not the order
// they appear in the file. Each kind comes with its count, and an ATTRIB outside an INSERT is
// named as such.
TEST(DrawingFiles, RecordsThisHostDoesNotHoldAreLeftOutSafely) {
    // Records that would trip a reader taking their counts on trust: a polyline announcing two billion
    // vertices and giving a bulge before any vertex, a spline with knots before its counts, a hatch.
    const std::string text =
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nLWPOLYLINE\n  8\n0\n 90\n2000000000\n 42\n1.5\n 10\n1\n 20\n2\n"
        "  0\nSPLINE\n  8\n0\n 40\n0\n 40\n1\n 72\n-5\n 73\n1073741824\n 10\n1\n"
        "  0\nHATCH\n  8\n0\n 91\n3\n 92\n2\n 72\n1\n"
        "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n"
        "  0\nATTRIB\n  8\n0\n  2\nLOST\n  1\nx\n"
        "  0\nENDSEC\n  0\nEOF\n";
    const dxf::ReadResult read = dxf::readText(text);
    ASSERT_TRUE(read.drawing) << read.error;
    // Only the LINE is kept.
    EXPECT_EQ(read.drawing->entityCount(), 1u);
    ASSERT_EQ(read.notes.size(), 1u);
    EXPECT_EQ(read.notes[0],
              "left out (not held by this host): 1 ATTRIB without its INSERT 1 HATCH 1 LWPOLYLINE 1 SPLINE");
}

// A file of the given sections, each a list of records; a record is its groups as "code\nvalue\n".
std::string file(const std::vector<std::pair<std::string, std::string>>& sections) {
    // Each section body ends with a newline, so the ENDSEC groups start on a line of their own.
    std::string text;
    for (const auto& [name, body] : sections)
        text += "  0\nSECTION\n  2\n" + name + "\n" + body + "  0\nENDSEC\n";
    return text + "  0\nEOF\n";
}
// A LINE on layer 0 from (0,0,0) to (1,1,0), used as filler for the other tests.
const std::string kLine = "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n";

TEST(DrawingFiles, HeaderVariablesNamedLikeRecordsAreOnlyVariables) {
    // A variable's name is any text; one that reads like a record must not start that record.
    for (const char* name : {"BLOCK", "INSERT", "LAYER", "TEXT", "STYLE", "ENDBLK", "SEQEND"}) {
        SCOPED_TRACE(name);
        // After the variable name come groups a record reader would take as a name, a layer, a
        // base point and flags, all holding BOGUS or numbers.
        const std::string header = "  9\n$ACADVER\n  1\nAC1015\n  9\n" + std::string(name) +
                                   "\n  2\nBOGUS\n  8\nBOGUS\n 10\n1\n 20\n2\n 30\n0\n 70\n0\n";
        const dxf::ReadResult read = dxf::readText(file({{"HEADER", header}, {"ENTITIES", kLine + kLine}}));
        ASSERT_TRUE(read.drawing) << read.error;
        // Both LINEs land in model space, and no extra block, layer or style is made from BOGUS.
        EXPECT_EQ(read.drawing->entityCount(), 2u);
        EXPECT_EQ(read.drawing->blocks().size(), 1u);
        EXPECT_EQ(read.drawing->layers().size(), 1u);
        EXPECT_EQ(read.drawing->styles().size(), 1u);
    }
}

TEST(DrawingFiles, ABlockWithoutItsEndEndsWithItsSectionAndSaysSo) {
    const std::string block = "  0\nBLOCK\n  8\n0\n  2\nFRAME\n 10\n0\n 20\n0\n 30\n0\n 70\n0\n";
    const dxf::ReadResult read =
        dxf::readText(file({{"BLOCKS", block + kLine}, {"ENTITIES", kLine + kLine}}));
    ASSERT_TRUE(read.drawing) << read.error;
    // entityCount gives 2 here, not 3, so the LINE inside FRAME is not counted with model space.
    EXPECT_EQ(read.drawing->entityCount(), 2u);
    const std::optional<std::size_t> frame = read.drawing->findBlock("FRAME");
    ASSERT_TRUE(frame);
    EXPECT_EQ(read.drawing->blocks()[*frame].entities.size(), 1u);
    ASSERT_EQ(read.notes.size(), 1u);
    EXPECT_EQ(read.notes[0], "block FRAME has no ENDBLK; it ends where its section ends");
}

TEST(DrawingFiles, ColoursOutOfRangeAreRefusedWithTheirLine) {
    // 257 and -257 lie just outside the range, 99999999999 overflows a 32-bit int, and -2147483648
    // is the smallest int.
    for (const char* colour : {"257", "-257", "99999999999", "-2147483648"}) {
        SCOPED_TRACE(colour);
        const std::string text = "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 62\n" +
                                 std::string(colour) +
                                 "\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n  1\nx\n  0\nENDSEC\n  0\nEOF\n";
        const dxf::ReadResult read = dxf::readText(text);
        EXPECT_FALSE(read.drawing);
        EXPECT_EQ(read.error,
                  "line 10: colour " + std::string(colour) + " is not a colour number (0 to 256).");
    }
    const std::string layer =
        "  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nWALLS\n 70\n0\n 62\n-300\n  0\nENDTAB\n";
    const dxf::ReadResult read = dxf::readText(file({{"TABLES", layer}}));
    EXPECT_FALSE(read.drawing);
    EXPECT_EQ(read.error, "line 16: colour -300 is not a colour number (-255 to 255 for a layer).");
}

TEST(DrawingFiles, UnknownCodePagesAreNamedShortAndTextsReadAsWindows1252) {
    const struct {
        std::string page;
        std::string note;
    } cases[] = {
        {"ANSI_99999", "its code page ANSI_99999 is unknown here; its texts are read as Windows-1252"},
        {"GB2312", "its code page GB2312 is unknown here; its texts are read as Windows-1252"},
        {"UTF-16", "its code page UTF-16 is unknown here; its texts are read as Windows-1252"},
        {std::string(1 << 20, 'X'),
         "its code page " + std::string(40, 'X') + "... is unknown here; its texts are read as Windows-1252"},
        {"ANSI_\x1b[2J", "its code page ANSI_\\x1B[2J is unknown here; its texts are read as Windows-1252"},
    };
    for (const auto& c : cases) {
        // The trace is cut to 20 characters so the megabyte-long page name does not flood the
        // failure message.
        SCOPED_TRACE(c.page.substr(0, 20));
        const std::string header = "  9\n$DWGCODEPAGE\n  3\n" + c.page + "\n";
        const std::string text = "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n  1\n90\xB0\n";
        const dxf::ReadResult read = dxf::readText(file({{"HEADER", header}, {"ENTITIES", text}}));
        ASSERT_TRUE(read.drawing) << read.error;
        // Read as Windows-1252, the byte \xB0 must still come out as the degree sign, whatever the
        // unknown page was.
        EXPECT_EQ(std::get<Text>(read.drawing->modelSpace().entities.at(0).geometry).text, "90°");
        ASSERT_EQ(read.notes.size(), 1u);
        EXPECT_EQ(read.notes[0], c.note);
    }
}

TEST(DrawingFiles, TextsThatAreNotUtf8InAUtf8DrawingAreReplaced) {
    // AC1021 marks a UTF-8 drawing, so texts are checked as UTF-8 instead of being decoded by a
    // code page.
    const std::string header = "  9\n$ACADVER\n  1\nAC1021\n";
    const std::string text =
        "  0\nTEXT\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n1\n  1\nA\xC0\xE8\x80Z\xE4\xB8\n";
    const dxf::ReadResult read = dxf::readText(file({{"HEADER", header}, {"ENTITIES", text}}));
    ASSERT_TRUE(read.drawing) << read.error;
    // Each byte that does not complete a sequence gives its own U+FFFD. \xC0\xE8\x80 gives three,
    // and the cut \xE4\xB8 at the end gives two.
    EXPECT_EQ(std::get<Text>(read.drawing->modelSpace().entities.at(0).geometry).text,
              "A\uFFFD\uFFFD\uFFFDZ\uFFFD\uFFFD");
}

TEST(DrawingFiles, NoDamageCrashesTheReader) {
    std::string error;
    const std::string good = *dxf::writeText(sample(), error);
    // Every way of cutting the file short, and many random changes of its bytes: each read ends with a
    // drawing or a reason, never a crash (run under the address sanitizer to see more).
    for (std::size_t cut = 0; cut < good.size(); cut += 7) {
        const dxf::ReadResult read = dxf::readText(good.substr(0, cut));
        EXPECT_TRUE(read.drawing || !read.error.empty());
    }
    // A fixed seed makes the same 300 damaged files each run, so a failure can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 300; ++round) {
        std::string damaged = good;
        for (int change = 0; change < 5; ++change) {
            // good is not empty, so size() is never zero here.
            const std::size_t at = random() % damaged.size();
            damaged[at] = static_cast<char>(random() % 256);
        }
        const dxf::ReadResult read = dxf::readText(damaged);
        EXPECT_TRUE(read.drawing || !read.error.empty());
    }
}

class DrawingFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the process id, so test processes running at once do not share
        // it. TearDown removes it along with anything left in it.
        folder = fs::temp_directory_path() / ("cadhost-dxf-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    static std::string contents(const fs::path& path) {
        // Opened in binary mode so the bytes compare exactly as written.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path folder;
};

TEST_F(DrawingFileOnDisk, AFailedWriteLeavesWhatWasThere) {
    const fs::path target = folder / "RESULT.DWG";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before writeFile runs.
    std::ofstream(target) << "the earlier drawing";
    Drawing broken = sample();
    // A NaN coordinate makes the write fail only after writing has begun, so the target must still
    // hold its earlier contents.
    broken.append(0, on("0", Line{AcGePoint3d(0, 0, 0), AcGePoint3d(std::nan(""), 0, 0)}));
    std::string error;
    EXPECT_FALSE(dxf::writeFile(broken, target.string(), error));
    EXPECT_NE(error.find("not a finite number"), std::string::npos);
    EXPECT_EQ(contents(target), "the earlier drawing");
    // RESULT.DWG is a regular file, so a path inside it cannot be created and the write must fail.
    EXPECT_FALSE(dxf::writeFile(sample(), (folder / "RESULT.DWG" / "inside.dwg").string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(fs::directory_iterator(folder)->path(), target);  // no temporary file left behind

    ASSERT_TRUE(dxf::writeFile(sample(), target.string(), error)) << error;
    const dxf::ReadResult read = dxf::readFile(target.string());
    ASSERT_TRUE(read.drawing) << read.error;
    // The read is compared with a fresh sample(), since sample() builds the same drawing each time
    // it is called.
    EXPECT_EQ(dump(*read.drawing), dump(sample()));
}

}  // namespace
}  // namespace cadhost
