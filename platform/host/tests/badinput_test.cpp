// Drawings and answers that push the host to its limits: blocks nested thousands deep, numbers near the
// largest double, names with control characters, files that are no files. Each ends with the drawing
// as it should be and saveable, or with a message and the drawing as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <numbers>

#include "cadhost/database.h"
#include "cadhost/dxf.h"
#include "cadwin/lines.h"
#include "support/HostSession.h"

namespace cadhost {
namespace {

Drawing& drawing() {
    return drawingOf(*host().documents().current()->database());
}

Entity on(Geometry geometry) {
    Entity entity;
    entity.geometry = std::move(geometry);
    return entity;
}

// The drawing can be saved: every number it holds, and every number derived from them, is finite.
void expectSaveable(const Drawing& d) {
    std::string error;
    EXPECT_TRUE(dxf::writeText(d, error)) << error;
    const View& view = d.view;
    EXPECT_TRUE(std::isfinite(view.centre.x) && std::isfinite(view.centre.y));
    EXPECT_TRUE(std::isnormal(view.height) && view.height > 0) << view.height;
}

class BadInput : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("cadhost-badinput-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        options.hostFolder = folder;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string save(const Drawing& d, const std::string& name) {
        const std::string path = (folder / name).string();
        std::string error;
        EXPECT_TRUE(dxf::writeFile(d, path, error)) << error;
        return path;
    }

    fs::path folder;
    Options options;
};

// Blocks B0 ... B(depth-1), each holding a line at x = its number and an insert of the next one.
Drawing nestedBlocks(int depth) {
    Drawing d;
    for (int i = 0; i < depth; ++i) {
        const std::size_t block = d.addBlock("B" + std::to_string(i), AcGePoint3d::kOrigin);
        d.append(block, on(Line{AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0)}));
        if (i + 1 < depth) {
            Insert next;
            next.block = "B" + std::to_string(i + 1);
            d.append(block, on(next));
        }
    }
    Insert first;
    first.block = "B0";
    d.append(0, on(first));
    return d;
}

TEST_F(BadInput, BlocksNestedThousandsDeepHaveTheirExtents) {
    const Drawing d = nestedBlocks(20000);
    const Extents extents = d.extents();
    EXPECT_TRUE(extents.min.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(extents.max.isEqualTo(AcGePoint3d(19999, 1, 0)));

    // Opened, and inserted into another drawing, the view zooms to them.
    const std::string path = save(d, "NESTED.dxf");
    testing::HostSession session(
        {"OPEN " + path, "ZOOM e", "NEW", "-INSERT " + path + " 0,0 1 1 0", "ZOOM e"}, false, options);
    EXPECT_EQ(session.run(), 0) << session.transcript();
    EXPECT_DOUBLE_EQ(drawing().view.height, 19999 / 1.6);
    EXPECT_EQ(host().documents().documentCount(), 3);
}

TEST_F(BadInput, NumbersNearTheLargestDoubleLeaveTheDrawingSaveable) {
    // A text as high and as wide as a double goes, turned by the largest angle; a window of almost no
    // width; a line from one end of the number line to the other.
    Drawing d;
    d.append(0, on(Text{AcGePoint3d(-DBL_MAX, 0, 0), DBL_MAX, DBL_MAX * (std::numbers::pi / 180), DBL_MAX,
                        "WIDE", "STANDARD"}));
    d.append(0, on(Line{AcGePoint3d(-DBL_MAX, -DBL_MAX, 0), AcGePoint3d(DBL_MAX, DBL_MAX, 0)}));
    d.append(0, on(Arc{AcGePoint3d(DBL_MAX, 0, 0), DBL_MAX, 0, 1}));
    d.view.aspect = 1e-300;
    const std::string path = save(d, "HUGE.dxf");
    testing::HostSession session({"OPEN " + path, "ZOOM e", "ZOOM 2x", "ZOOM 2x"}, false, options);
    EXPECT_EQ(session.run(), 0) << session.transcript();
    expectSaveable(drawing());
}

TEST_F(BadInput, AnswersThatWouldMakeANumberInfiniteAreRefused) {
    Drawing block;
    block.append(0, on(Line{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)}));
    AttributeDefinition tag;
    tag.tag = "T";
    tag.position = AcGePoint3d(10, 10, 0);
    tag.height = 10;
    block.append(0, on(tag));
    const std::string label = save(block, "LABEL.dxf");
    const struct {
        std::vector<std::string> lines;
        std::string message;
        double zoomed;  // the factor the view was zoomed by before the refused answer
    } cases[] = {
        {{"MOVE all", "", "0,0", "1.7e308,0"},
         "Cannot move the objects so far: a coordinate would pass the largest number.",
         1},
        {{"ZOOM 1e-307x"},
         "Cannot zoom the view so far: its height would pass the largest number or reach 0.",
         1},
        {{"ZOOM 1e300x", "ZOOM 1e300x"},
         "Cannot zoom the view so far: its height would pass the largest number or reach 0.",
         1e300},
        {{"-INSERT " + label + " 1e308,0 1e307 1e307 0", "x"},
         "Cannot insert LABEL at that place and scale: a coordinate would pass the largest number.",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front());
        testing::HostSession session({}, false, options);
        drawing().append(0, on(Line{AcGePoint3d(1e308, 0, 0), AcGePoint3d(1.5e308, 0, 0)}));
        const View view = drawing().view;
        EXPECT_EQ(session.run(c.lines), 1);
        EXPECT_NE(session.transcript().find(c.message + "\n"), std::string::npos) << session.transcript();
        EXPECT_EQ(drawing().entityCount(), 1u);
        EXPECT_DOUBLE_EQ(std::get<Line>(drawing().modelSpace().entities[0].geometry).start.x, 1e308);
        EXPECT_DOUBLE_EQ(drawing().view.height, view.height / c.zoomed);
        expectSaveable(drawing());
    }
}

TEST_F(BadInput, OpeningWhatIsNoFileSaysWhatItIs) {
    fs::create_directories(folder / "folder.dxf");
    ASSERT_EQ(::mkfifo((folder / "pipe.dxf").c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {(folder / "folder.dxf").string(), "it is a folder, not a drawing file."},
        {"/dev/null", "it is a device, not a drawing file."},
        {(folder / "pipe.dxf").string(), "it is a pipe, not a drawing file."},
        {(folder / "none.dxf").string(), "no such file."},
    };
    for (const auto& [path, reason] : cases) {
        testing::HostSession session({"OPEN " + path}, false, options);
        EXPECT_EQ(session.run(), 1);
        EXPECT_NE(session.transcript().find("Cannot open " + path + ": " + reason + "\n"), std::string::npos)
            << session.transcript();
        EXPECT_EQ(host().documents().documentCount(), 1);
    }
}

TEST_F(BadInput, ControlCharactersFromADrawingReachTheTerminalEscaped) {
    Drawing d;
    d.addLayer(Layer("RED\x1b[31m"));
    Entity text = on(Text{AcGePoint3d(0, 0, 0), 1, 0, 1, "bell\a tab\t\x7f\xc2\x9b", "STANDARD"});
    text.layer = "RED\x1b[31m";
    d.append(0, text);
    std::string error;
    std::string file = *dxf::writeText(d, error);
    // The same block twice, under a name with an escape sequence: the note names it.
    const std::string block = "  0\nBLOCK\n  8\n0\n  2\nB\x1b[2J\n 10\n0\n 20\n0\n 30\n0\n  0\nENDBLK\n";
    file.insert(file.find("  0\nENDSEC", file.find("BLOCKS")), block + block);
    const std::string path = (folder / "CONTROL.dxf").string();
    std::ofstream(path, std::ios::binary) << file;
    testing::HostSession session({"OPEN " + path, "LIST"}, false, options);
    EXPECT_EQ(session.run(), 0) << session.transcript();
    const std::string transcript = session.transcript();
    EXPECT_EQ(transcript.find('\x1b'), std::string::npos);
    EXPECT_EQ(transcript.find('\a'), std::string::npos);
    EXPECT_EQ(transcript.find('\x7f'), std::string::npos);
    EXPECT_EQ(transcript.find("\xc2\x9b"), std::string::npos);
    EXPECT_NE(transcript.find("block B\\x1B[2J is defined twice"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("LAYER \"RED\\x1B[31m\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("\"bell\\x07 tab\\t\\x7F\\u009B\""), std::string::npos) << transcript;
}

// What a line brings shows one way wherever the transcript shows it, in the echo after its prompt and in
// every message that quotes it: \t, \r, \x1B, \u0085 for its control characters.
TEST_F(BadInput, ControlCharactersTypedShowTheSameInTheEchoAndInMessages) {
    const std::string controls = "a\tb\rc\x1B[2J\xC2\x85";
    const std::string shown = "a\\tb\\rc\\x1B[2J\\u0085";
    const struct {
        std::vector<std::string> lines;
        std::string transcript;
    } cases[] = {
        {{"Q\rQ\x1B[2J\xC2\x85"},
         "Command: Q\\rQ\\x1B[2J\\u0085\nUnknown command \"Q\\rQ\\x1B[2J\\u0085\".\n"},
        {{controls + std::string(cadwin::kLineLimit, 'Q')},
         "The line \"" + shown + std::string(80 - controls.size(), 'Q') +
             "...\" is longer than 131072 bytes.\n"},
        {{"OPEN", "none" + controls + ".dxf"},
         "Command: OPEN\nDrawing to open: none" + shown + ".dxf\nCannot open none" + shown +
             ".dxf: no such file.\n"},
        {{"@click" + controls},
         "Command: @click" + shown + "\nNo dialog is shown to take \"@click" + shown + "\".\n"},
        // What princ writes is the transcript's own: its tabs and line breaks stay.
        {{"(princ \"" + controls + "\")"},
         "Command: (princ \"" + shown + "\")\na\tb\\rc\\x1B[2J\\u0085\"" + shown + "\"\n"},
        {{"3DFACE", controls},
         "Command: 3DFACE\nSpecify first point: " + shown + "\nInvalid point: " + shown +
             " (type x,y or x,y,z).\n"},
        {{"-INSERT", controls},
         "Command: -INSERT\nEnter block name: " + shown + "\nNo block \"" + shown +
             "\" in the drawing and no drawing file of that name found.\n"},
        {{"LOAD " + controls},
         "Command: LOAD " + shown + "\nUnable to load " + shown + ": file not found.\n"},
        {{"SWITCH " + controls}, "Command: SWITCH " + shown + "\nNo open drawing is called " + shown + ".\n"},
        {{"(setq s \"" + controls + "\")", "!s"},
         "Command: (setq s \"" + shown + "\")\n\"" + shown + "\"\nCommand: !s\n\"" + shown + "\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.back().substr(0, 40));
        testing::HostSession session(c.lines, false, options);
        session.run();
        EXPECT_EQ(session.transcript(), c.transcript);
    }
}

TEST_F(BadInput, AFileNameAsLongAsTheFileSystemTakesIsSaved) {
    const std::string name = std::string(251, 'K') + ".DWG";  // 255 bytes, the longest a name can be
    std::string error;
    ASSERT_TRUE(dxf::writeFile(Drawing(), (folder / name).string(), error)) << error;
    EXPECT_TRUE(fs::is_regular_file(folder / name));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace cadhost
