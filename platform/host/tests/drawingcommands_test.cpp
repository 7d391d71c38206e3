// The host's drawing commands as the plug-ins call them through acedCommand, and as a user answers them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "cad/db.h"
#include "cadhost/database.h"
#include "cadhost/dxf.h"
#include "support/HostSession.h"

namespace cadhost {
namespace {

// The host's model of the current document's database, read directly to check what the commands
// stored.
Drawing& drawing() {
    return drawingOf(*host().documents().current()->database());
}

// Live entities only, so indexes in the tests skip erased ones; the pointers hold until the
// model-space vector next grows.
std::vector<const Entity*> entities() {
    std::vector<const Entity*> all;
    for (const Entity& e : drawing().modelSpace().entities) {
        if (!e.erased) all.push_back(&e);
    }
    return all;
}

// Each search starts one past the last hit, so overlapping matches count: "aa" occurs twice in
// "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// VIEWSIZE is a real: the height of the view in drawing units.
double viewSize() {
    resbuf value{};
    EXPECT_EQ(acedGetVar("VIEWSIZE", &value), RTNORM);
    return value.resval.rreal;
}

// A folder of its own for each test: the host folder, where drawing files are found and saved.
class DrawingCommands : public ::testing::Test {
protected:
    void SetUp() override {
        // Named by the process id so separate test processes never share it; made in each SetUp
        // and removed in each TearDown, so every test starts with an empty folder.
        folder = fs::temp_directory_path() / ("cadhost-commands-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // Every session here gets these options, so INSERT, SAVEAS and OPEN find and write their
        // files in this folder.
        options.hostFolder = folder;
    }
    void TearDown() override { fs::remove_all(folder); }

    // A drawing file whose model space holds attribute definitions: inserted, it asks for their values.
    void writeLabel(const std::string& name, const std::vector<std::string>& tags) {
        Drawing label;
        Entity frame;
        frame.geometry = Line{AcGePoint3d(0, 0, 0), AcGePoint3d(60, 20, 0)};
        // Index 0 is the block the tests read back as model space.
        label.append(0, frame);
        double y = 0;
        for (const std::string& tag : tags) {
            AttributeDefinition definition;
            definition.tag = tag;
            definition.prompt = tag + "?";
            definition.defaultValue = "0";
            // Definitions stack upward from y = 5 in steps of 5, each with default value 0 and its
            // tag plus a question mark as prompt.
            definition.position = AcGePoint3d(1, y += 5, 0);
            definition.height = 2.5;
            Entity entity;
            entity.geometry = definition;
            label.append(0, entity);
        }
        std::string error;
        // DXF text whatever the name's extension; the inserts below read it back by that name.
        ASSERT_TRUE(dxf::writeFile(label, (folder / name).string(), error)) << error;
    }

    fs::path folder;
    Options options;
};

TEST_F(DrawingCommands, FacesTakeThreeOrFourCornersOnTheCurrentLayer) {
    testing::HostSession session({}, false, options);
    drawing().addLayer(Layer("RUSY"));
    drawing().setCurrentLayer("RUSY");
    // In the first call an empty answer for the fourth corner repeats the third, and a second
    // empty answer ends the command; both faces go on RUSY, the current layer.
    const double a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, c[3] = {0, 3, 0}, d[3] = {4, 3, 1};
    // As the plug-ins draw a triangle: three corners, no fourth, then the end.
    EXPECT_EQ(
        acedCommand(RTSTR, "3dface", RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, c, RTSTR, "", RTSTR, "", RTNONE),
        RTNORM);
    // A 2D point takes z = 0; the corners keep the order given, so the third is d.
    EXPECT_EQ(acedCommand(RTSTR, "_.3DFACE", RTPOINT, a, RT3DPOINT, b, RT3DPOINT, d, RT3DPOINT, c, RTSTR, "",
                          RTNONE),
              RTNORM);
    ASSERT_EQ(entities().size(), 2u);
    const Face& triangle = std::get<Face>(entities()[0]->geometry);
    EXPECT_TRUE(triangle.corners[3].isEqualTo(AcGePoint3d(0, 3, 0)));
    EXPECT_EQ(entities()[0]->layer, "RUSY");
    EXPECT_TRUE(std::get<Face>(entities()[1]->geometry).corners[2].isEqualTo(AcGePoint3d(4, 3, 1)));

    // A corner that is not a number (two sides that make no triangle) is refused and draws nothing.
    session.takeTranscript();
    // The square root of -1 is NaN and HUGE_VAL is infinite; neither is a usable coordinate.
    const double bad[3] = {1, std::sqrt(-1.0), 0}, far[3] = {HUGE_VAL, 0, 0};
    for (const double* corner : {bad, far}) {
        // Each call is rejected as a whole, so its two good corners draw nothing either.
        EXPECT_EQ(acedCommand(RTSTR, "3dface", RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, corner, RTSTR, "",
                              RTSTR, "", RTNONE),
                  RTREJ);
    }
    EXPECT_EQ(entities().size(), 2u);
    // One message for each refused call.
    EXPECT_EQ(count(session.takeTranscript(), "Invalid point: the coordinates must be finite numbers."), 2u);
}

TEST_F(DrawingCommands, LayerOptionsAndTheCurrentLayerThatCannotBeFrozen) {
    testing::HostSession session({}, false, options);
    // m makes RUMO and makes it current, c with an empty layer answer colours the current layer
    // 51, and n makes both layers of the comma list.
    EXPECT_EQ(acedCommand(RTSTR, "-layer", RTSTR, "m", RTSTR, "RUMO", RTSTR, "c", RTSTR, "51", RTSTR, "",
                          RTSTR, "n", RTSTR, "RUSY,B", RTSTR, "", RTNONE),
              RTNORM);
    EXPECT_EQ(drawing().currentLayer(), "RUMO");
    EXPECT_EQ(drawing().findLayer("RUMO")->colour, 51);
    ASSERT_NE(drawing().findLayer("B"), nullptr);

    struct Case {
        const char* option;
        // Pointer to the Layer field each option changes, so one loop checks all six options.
        bool Layer::*state;
        bool value;
    };
    for (const Case& c :
         {Case{"f", &Layer::frozen, true}, Case{"t", &Layer::frozen, false}, Case{"lo", &Layer::locked, true},
          Case{"u", &Layer::locked, false}, Case{"off", &Layer::on, false}, Case{"on", &Layer::on, true}}) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(acedCommand(RTSTR, "layer", RTSTR, c.option, RTSTR, "RUSY", RTSTR, "", RTNONE), RTNORM);
        // Found as rusy: layer names match without regard to case.
        EXPECT_EQ(drawing().findLayer("rusy")->*c.state, c.value);
    }

    // Freezing the current layer is refused, the way the computing commands meet it.
    EXPECT_EQ(acedCommand(RTSTR, "layer", RTSTR, "s", RTSTR, "RUSY", RTSTR, "", RTNONE), RTNORM);
    // Clears what was printed so far, so the search below sees only the refused call's messages.
    session.takeTranscript();
    EXPECT_EQ(acedCommand(RTSTR, "layer", RTSTR, "f", RTSTR, "RUSY", RTSTR, "", RTNONE), RTREJ);
    EXPECT_FALSE(drawing().findLayer("RUSY")->frozen);
    EXPECT_NE(session.takeTranscript().find("Cannot freeze layer \"RUSY\". It is the CURRENT layer."),
              std::string::npos);
    // So is freezing a layer the drawing does not have, and making a frozen layer current.
    EXPECT_EQ(acedCommand(RTSTR, "layer", RTSTR, "f", RTSTR, "NOSUCH", RTSTR, "", RTNONE), RTREJ);
    // B may be frozen, but making it current afterwards is refused, so the whole call returns
    // RTREJ and RUSY stays current.
    EXPECT_EQ(acedCommand(RTSTR, "layer", RTSTR, "f", RTSTR, "B", RTSTR, "s", RTSTR, "B", RTSTR, "", RTNONE),
              RTREJ);
    EXPECT_EQ(drawing().currentLayer(), "RUSY");
}

TEST_F(DrawingCommands, TheCurrentLayerVariableFollowsTheDrawing) {
    testing::HostSession session({}, false, options);
    drawing().addLayer(Layer("RUSY"));
    Layer frozen("OLD");
    frozen.frozen = true;
    drawing().addLayer(frozen);
    resbuf value{};
    value.restype = RTSTR;
    // Set as rusy, the variable takes the layer under its stored name; an unknown layer and a
    // frozen one are refused.
    for (const auto& [name, status] : {std::pair{"rusy", RTNORM}, {"NOSUCH", RTERROR}, {"OLD", RTERROR}}) {
        value.resval.rstring = const_cast<char*>(name);
        EXPECT_EQ(acedSetVar("CLAYER", &value), status) << name;
    }
    resbuf read{};
    ASSERT_EQ(acedGetVar("CLAYER", &read), RTNORM);
    // Reads back as the stored name, not as it was set.
    EXPECT_STREQ(read.resval.rstring, "RUSY");
    // The string comes back allocated for the caller, who frees it.
    std::free(read.resval.rstring);
}

TEST_F(DrawingCommands, InsertAsksForEachAttributeInTheOrderOfItsDefinitions) {
    writeLabel("RUmi01.dwg", {"D", "d", "P", "h", "r", "a", "c", "r1"});
    testing::HostSession session({}, false, options);
    // The helicoid command's insertion point; the scale 197 goes as a 16-bit integer, the empty
    // answer keeps Y equal to X, the rotation is 0, and eight values follow in definition order.
    const double at[3] = {237.18, 0, 0};
    // As the helicoid command inserts its labelled drawing: the scale as a 16-bit integer, the rotation too.
    EXPECT_EQ(acedCommand(RTSTR, "insert", RTSTR, "RUmi01.dwg", RT3DPOINT, at, RTSHORT, 197, RTSTR, "",
                          RTSHORT, 0, RTSTR, "340.00", RTSTR, "120.00", RTSTR, "320.00", RTSTR, "110.00",
                          RTSTR, "87.65", RTSTR, "36.77", RTSTR, "124.69", RTSTR, "197.65", RTNONE),
              RTNORM);
    // The scale as a real, and the Y scale and rotation left to their defaults; the values not given come
    // from the user.
    session.feed({"1", "2", "3", "4", "5", "6", "7"});
    // rumi01 matches, regardless of case, the block the first insert made; 9 answers the first
    // attribute and the fed answers 1 to 7 the rest, so the last gets 7.
    EXPECT_EQ(acedCommand(RTSTR, "-INSERT", RTSTR, "rumi01", RTPOINT, at, RTREAL, 2.5, RTSTR, "", RTSTR, "",
                          RTSTR, "9", RTNONE),
              RTNORM);
    ASSERT_EQ(entities().size(), 2u);
    const Insert& first = std::get<Insert>(entities()[0]->geometry);
    EXPECT_EQ(first.block, "RUmi01");
    EXPECT_EQ(first.xScale, 197);
    EXPECT_EQ(first.yScale, 197);
    ASSERT_EQ(first.attributes.size(), 8u);
    const char* values[] = {"340.00", "120.00", "320.00", "110.00", "87.65", "36.77", "124.69", "197.65"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(first.attributes[i].value, values[i]);
    // The label's first definition sits at (1, 5), so at scale 197 from x = 237.18 its attribute
    // lands at (237.18 + 197, 985, 0), as checked next.
    EXPECT_EQ(first.attributes[7].tag, "r1");
    // The attribute sits where its definition does in the inserted drawing: scaled and moved with it.
    EXPECT_TRUE(first.attributes[0].position.isEqualTo(AcGePoint3d(237.18 + 197, 197 * 5, 0)));
    const Insert& second = std::get<Insert>(entities()[1]->geometry);
    // A real scale of 2.5 with an empty Y answer gives 2.5 on both axes.
    EXPECT_EQ(second.xScale, 2.5);
    EXPECT_EQ(second.yScale, 2.5);
    EXPECT_EQ(second.attributes[0].value, "9");
    EXPECT_EQ(second.attributes[7].value, "7");
}

TEST_F(DrawingCommands, ResultBufferArgumentsAnswerAsTypedArgumentsDo) {
    writeLabel("RUmi01.dwg", {"D", "d", "P", "h", "r", "a", "c", "r1"});
    testing::HostSession session({}, false, options);
    const double at[3] = {237.18, 0, 0};
    // The same insert as a result-buffer list: scale 40000 as a real, empty Y scale, rotation 0 as
    // a short.
    resbuf* arguments = acutBuildList(RTSTR, "insert", RTSTR, "RUmi01.dwg", RT3DPOINT, at, RTREAL, 40000.0,
                                      RTSTR, "", RTSHORT, 0, RTNONE);
    // Walks to the last node, then appends one string node per attribute value.
    resbuf* tail = arguments;
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    for (const char* value : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
        tail->rbnext = acutBuildList(RTSTR, value, RTNONE);
        tail = tail->rbnext;
    }
    // acedCmd takes the whole list; the caller still owns it and releases it after.
    EXPECT_EQ(acedCmd(arguments), RTNORM);
    acutRelRb(arguments);
    ASSERT_EQ(entities().size(), 1u);
    const Insert& insert = std::get<Insert>(entities()[0]->geometry);
    EXPECT_EQ(insert.xScale, 40000);
    EXPECT_EQ(insert.attributes[7].value, "8");

    // What a command does not take is refused as from acedCommand.
    resbuf* faces =
        acutBuildList(RTSTR, "3dface", RTPOINT, at, RT3DPOINT, at, RTSTR, "", RTSTR, "", RTSTR, "x", RTNONE);
    EXPECT_EQ(acedCmd(faces), RTREJ);
    acutRelRb(faces);
    resbuf* unknown = acutBuildList(RTSTR, "zoom", RTSTR, "e", RTNONE);
    // An entity name where ZOOM wants an option is a type it cannot take at all, giving RTERROR
    // rather than RTREJ.
    unknown->rbnext->restype = RTENAME;
    EXPECT_EQ(acedCmd(unknown), RTERROR);
    // Restored so acutRelRb treats the node as the string it holds.
    unknown->rbnext->restype = RTSTR;
    acutRelRb(unknown);
    // An empty list is an error.
    EXPECT_EQ(acedCmd(nullptr), RTERROR);
}

TEST_F(DrawingCommands, ABlockOfTheDrawingIsInsertedByName) {
    testing::HostSession session({}, false, options);
    drawing().addBlock("mark", AcGePoint3d::kOrigin);
    // The new drawing's VIEWSIZE is 297, so the mark's scale is 297 x 0.01 = 2.97, read back
    // below.
    const double at[3] = {1, 2, 3};
    // As the lofting-point tool marks a point: a real scale, then the defaults.
    EXPECT_EQ(acedCommand(RTSTR, "insert", RTSTR, "mark", RT3DPOINT, at, RTREAL, viewSize() * 0.01, RTSTR, "",
                          RTSTR, "", RTNONE),
              RTNORM);
    ASSERT_EQ(entities().size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<Insert>(entities()[0]->geometry).xScale, 2.97);
}

TEST_F(DrawingCommands, AMissingDamagedOrSelfReferringFileInsertsNothing) {
    // Group 10 needs a number and gets ten, on the file's eighth line.
    std::ofstream(folder / "BROKEN.DWG") << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nten\n";
    // A drawing holding a block SELF and, in model space, a reference to it; inserted from
    // SELF.DWG it would make a block SELF that contains itself.
    Drawing self;
    self.addBlock("SELF", AcGePoint3d::kOrigin);
    Insert inner;
    inner.block = "self";
    Entity insert;
    insert.geometry = inner;
    self.append(0, insert);
    std::string error;
    ASSERT_TRUE(dxf::writeFile(self, (folder / "SELF.DWG").string(), error)) << error;
    testing::HostSession session({}, false, options);
    const double at[3] = {0, 0, 0};
    // Each name with the message its refusal must print: a path not found, a name that is neither
    // block nor file, an unreadable file, a self-reference, and model space.
    const std::pair<const char*, const char*> cases[] = {
        {"Rumo/DEMO/HEA01.DWG", "Cannot find the drawing \"Rumo/DEMO/HEA01.DWG\"."},
        {"NOSUCH", "No block \"NOSUCH\" in the drawing and no drawing file of that name found."},
        {"BROKEN.DWG", "BROKEN.DWG: line 8: group code 10 needs a finite number, not \"ten\""},
        {"SELF.DWG", "SELF.DWG: it holds a block named SELF itself."},
        {"*Model_Space", "Model space is not a block to insert."},
    };
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        // Clears the transcript so each case's message is searched for on its own.
        session.takeTranscript();
        EXPECT_EQ(
            acedCommand(RTSTR, "-INSERT", RTSTR, file, RTPOINT, at, RTSTR, "", RTSTR, "", RTSTR, "", RTNONE),
            RTREJ);
        EXPECT_TRUE(entities().empty());
        // Still only the one block the drawing starts with: a refused insert adds no block.
        EXPECT_EQ(drawing().blocks().size(), 1u);
        EXPECT_NE(session.takeTranscript().find(reason), std::string::npos);
    }
}

TEST_F(DrawingCommands, ZoomToTheExtentsAndToAFactorOfTheView) {
    testing::HostSession session({}, false, options);
    const double a[3] = {0, 0, 0}, b[3] = {160, 0, 0}, c[3] = {160, 40, 0};
    ASSERT_EQ(
        acedCommand(RTSTR, "3dface", RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, c, RTSTR, "", RTSTR, "", RTNONE),
        RTNORM);
    // The face spans 0 to 160 in x and 0 to 40 in y.
    EXPECT_EQ(acedCommand(RTSTR, "zoom", RTSTR, "e", RTNONE), RTNORM);
    EXPECT_DOUBLE_EQ(viewSize(), 100);  // the width 160 fills a window 1.6 times as wide as high
    // The view is centred on the middle of the extents.
    EXPECT_TRUE(drawing().view.centre.isEqualTo(AcGePoint2d(80, 20)));
    // s with a number followed by x scales the current view: 100 / 0.9.
    EXPECT_EQ(acedCommand(RTSTR, "zoom", RTSTR, "s", RTSTR, "0.9x", RTNONE), RTNORM);
    EXPECT_DOUBLE_EQ(viewSize(), 100 / 0.9);
    // A bare 2X zooms in by 2, halving the view size.
    EXPECT_EQ(acedCommand(RTSTR, "ZOOM", RTSTR, "2X", RTNONE), RTNORM);
    EXPECT_DOUBLE_EQ(viewSize(), 50 / 0.9);
    // Without the x the scale is not taken; window mode is refused as well.
    EXPECT_EQ(acedCommand(RTSTR, "zoom", RTSTR, "s", RTSTR, "0.9", RTNONE), RTREJ);
    EXPECT_EQ(acedCommand(RTSTR, "zoom", RTSTR, "w", RTNONE), RTREJ);
}

TEST_F(DrawingCommands, MoveTakesAllButWhatIsFrozenOrLocked) {
    testing::HostSession session({}, false, options);
    Layer locked("LOCKED");
    locked.locked = true;
    Layer frozen("FROZEN");
    frozen.frozen = true;
    drawing().addLayer(locked);
    drawing().addLayer(frozen);
    // The same line on layer 0, on LOCKED and on FROZEN.
    for (const char* layer : {"0", "LOCKED", "FROZEN"}) {
        Entity line;
        line.layer = layer;
        line.geometry = Line{AcGePoint3d(10, 20, 0), AcGePoint3d(30, 40, 0)};
        drawing().append(0, line);
    }
    // The displacement from (10, 20) to (0, 0) is (-10, -20), so the line on layer 0 ends at (30 -
    // 10, 40 - 20) = (20, 20).
    const double base[2] = {10, 20}, to[2] = {0, 0};
    EXPECT_EQ(acedCommand(RTSTR, "move", RTSTR, "all", RTSTR, "", RTPOINT, base, RTPOINT, to, RTNONE),
              RTNORM);
    EXPECT_TRUE(std::get<Line>(entities()[0]->geometry).end.isEqualTo(AcGePoint3d(20, 20, 0)));
    // The lines on the locked and the frozen layer keep their start.
    EXPECT_TRUE(std::get<Line>(entities()[1]->geometry).start.isEqualTo(AcGePoint3d(10, 20, 0)));
    EXPECT_TRUE(std::get<Line>(entities()[2]->geometry).start.isEqualTo(AcGePoint3d(10, 20, 0)));
    // Nothing to move: the points are answers to no question, and the call is refused.
    drawing().layer(0).locked = true;
    // With layer 0 locked too, all selects nothing.
    EXPECT_EQ(acedCommand(RTSTR, "move", RTSTR, "all", RTSTR, "", RTPOINT, base, RTPOINT, to, RTNONE), RTREJ);
}

TEST_F(DrawingCommands, StyleTakesTheAnswersOfTheStandardFontCall) {
    testing::HostSession session({}, false, options);
    // Answers in order: name, font, then three empty answers for the defaults and n to the last
    // two questions.
    EXPECT_EQ(acedCommand(RTSTR, "-style", RTSTR, "STANDARD", RTSTR, "宋体", RTSTR, "", RTSTR, "", RTSTR, "",
                          RTSTR, "n", RTSTR, "n", RTNONE),
              RTNORM);
    const TextStyle& standard = *drawing().findStyle("STANDARD");
    EXPECT_EQ(standard.font, "宋体");
    // The width factor left at its default is 1.
    EXPECT_EQ(standard.widthFactor, 1);
    EXPECT_FALSE(standard.backwards);
    // Height 2.5, width factor 0.8, obliquing 15; a newly made style becomes current.
    EXPECT_EQ(acedCommand(RTSTR, "-style", RTSTR, "NOTE", RTSTR, "simsun.ttf", RTSTR, "2.5", RTSTR, "0.8",
                          RTSTR, "15", RTSTR, "y", RTSTR, "n", RTNONE),
              RTNORM);
    EXPECT_EQ(drawing().currentStyle(), "NOTE");
    EXPECT_EQ(drawing().findStyle("note")->obliquing, 15);
    // The fourth answer, a width factor of 0, is refused.
    EXPECT_EQ(acedCommand(RTSTR, "-style", RTSTR, "NOTE", RTSTR, "", RTSTR, "", RTSTR, "0", RTNONE), RTREJ);
}

// Without a drawing a module's command is refused and the module hears so; the line that ran the module
// was carried out all the same, so the session goes on.
TEST_F(DrawingCommands, WithoutADrawingAModulesCommandIsRefused) {
    // The line NEW waits in the script until run() is called.
    testing::HostSession session({"NEW"}, false, options);
    // With every document closed, no drawing is current.
    host().documents().closeAll();
    EXPECT_EQ(acedCommand(RTSTR, "ZOOM", RTSTR, "e", RTNONE), RTERROR);
    // The message is the whole output.
    EXPECT_EQ(session.takeTranscript(), "No drawing is open: NEW or OPEN one first.\n");
    // run() carries out NEW, which opens a drawing, and returns 0.
    EXPECT_EQ(session.run(), 0);
    EXPECT_EQ(acedCommand(RTSTR, "ZOOM", RTSTR, "e", RTNONE), RTNORM);
}

TEST_F(DrawingCommands, SaveAsAsksToReplaceOnlyAnotherFile) {
    // A file that exists and is not the drawing's own.
    const std::string other = (folder / "OTHER.DWG").string();
    std::ofstream(other) << "another drawing";
    // The user's answers to the questions that come.
    testing::HostSession session({"n", "y"}, false, options);
    // The drawing's own file once the first save gives it this name.
    const std::string own = (folder / "Rumo" / "HEB04.DWG").string();
    fs::create_directories(folder / "Rumo");

    // A new file: no question.
    EXPECT_EQ(acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, own.c_str(), RTNONE), RTNORM);
    resbuf name{}, prefix{};
    ASSERT_EQ(acedGetVar("DWGNAME", &name), RTNORM);
    ASSERT_EQ(acedGetVar("DWGPREFIX", &prefix), RTNORM);
    EXPECT_STREQ(name.resval.rstring, "HEB04.DWG");
    // The prefix ends with a slash, so prefix and name join into the full path.
    EXPECT_EQ(prefix.resval.rstring, (folder / "Rumo").string() + "/");
    std::free(name.resval.rstring);
    std::free(prefix.resval.rstring);
    // The drawing's own file: no question either.
    EXPECT_EQ(acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, own.c_str(), RTNONE), RTNORM);
    EXPECT_EQ(count(session.takeTranscript(), "already exists"), 0u);

    // Another file that exists: the question, answered by the user, first no, then yes.
    EXPECT_EQ(acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, other.c_str(), RTNONE), RTCAN);
    // The n cancelled the save, so the other file still holds its text.
    std::ifstream kept(other);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "another drawing");
    EXPECT_EQ(acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, other.c_str(), RTNONE), RTNORM);
    // Both saves to OTHER.DWG asked: one answered n, one y.
    EXPECT_EQ(count(session.takeTranscript(), "A drawing with this name already exists."), 2u);
    // The replaced file now reads as a drawing, and the document has taken its name.
    EXPECT_TRUE(dxf::readFile(other).drawing);
    EXPECT_STREQ(host().documents().current()->docTitle(), "OTHER.DWG");
    // The report writer's way: the yes given with the call.
    EXPECT_EQ(acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, own.c_str(), RTSTR, "y", RTNONE), RTNORM);
    // A folder that does not exist: the save fails and the drawing keeps its name.
    EXPECT_EQ(acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, (folder / "no" / "x.dwg").c_str(), RTNONE),
              RTERROR);
    // The failed save leaves the name from the last good one.
    EXPECT_STREQ(host().documents().current()->docTitle(), "HEB04.DWG");
}

// From EXPERT 2 on the user has agreed to every replacement beforehand: SAVEAS asks nothing, and an answer
// the calling module gives along (the report writer's "y" when the file is there) is taken unshown, so that
// its save reads the same whether or not the file was there. Below 2 the question comes as ever.
TEST_F(DrawingCommands, SaveAsAsksNothingFromExpertTwoOn) {
    // One path, removed and refilled as each case needs.
    const fs::path target = folder / "HEB04.DWG";
    struct Case {
        short expert;
        bool there;          // another drawing is at the path
        const char* answer;  // given with the call after the path
        int status;
        bool asked;
        bool saved;  // the path holds the drawing afterwards
    };
    // At 2 a given n is taken unshown and cancels; at 1 with the file absent nothing is asked, so
    // the given y answers no question and the call is rejected although the file was written.
    const Case cases[] = {
        {2, true, nullptr, RTNORM, false, true}, {2, false, nullptr, RTNORM, false, true},
        {2, true, "y", RTNORM, false, true},     {2, false, "y", RTNORM, false, true},
        {5, true, "Yes", RTNORM, false, true},   {2, true, "n", RTCAN, false, false},
        {1, true, "y", RTNORM, true, true},      {1, false, "y", RTREJ, false, true},
        {0, true, nullptr, RTCAN, true, false},
    };
    // The transcript of the first save that asked nothing; every later one must match it exactly.
    std::optional<std::string> unasked;  // the transcript of a save that asked nothing
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.expert) + (c.there ? " there " : " not there ") +
                     (c.answer ? c.answer : "-"));
        fs::remove(target);
        if (c.there) std::ofstream(target) << "another drawing";
        // A fresh session per case, so EXPERT and the document start anew, with n ready for any
        // question.
        testing::HostSession session({"n"}, false, options);
        resbuf expert{};
        expert.restype = RTSHORT;
        expert.resval.rint = c.expert;
        ASSERT_EQ(acedSetVar("EXPERT", &expert), RTNORM);
        const int status =
            c.answer ? acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, target.c_str(), RTSTR, c.answer, RTNONE)
                     : acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, target.c_str(), RTNONE);
        EXPECT_EQ(status, c.status);
        const std::string transcript = session.takeTranscript();
        EXPECT_EQ(count(transcript, "A drawing with this name already exists."), c.asked ? 1u : 0u);
        EXPECT_EQ(dxf::readFile(target.string()).drawing.has_value(), c.saved);
        if (c.status == RTNORM && !c.asked) {
            if (!unasked) unasked = transcript;
            EXPECT_EQ(transcript, *unasked);
        }
    }
}

// What an independent reader makes of a drawing file: ezdxf, printing the drawing the way LIST does.
std::string ezdxfListing(const fs::path& file) {
    // The command comes from the PYTHON and DXF_CHECK macros; the path is in single quotes for the
    // shell.
    const std::string command = std::string(PYTHON) + " " + DXF_CHECK + " list '" + file.string() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    // A text that matches no listing, so the comparison fails.
    if (pipe == nullptr) return "cannot run " + command;
    std::string out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
}

TEST_F(DrawingCommands, ADrawingMadeHereReadsTheSameInEzdxf) {
    testing::HostSession session({}, false, options);
    const double a[3] = {0, 0, 0}, b[3] = {10.5, 0, 0}, c[3] = {10.5, 7.25, 3}, d[3] = {0, 7.25, 3};
    // Makes RUSY colour 120 and the non-ASCII layer colour 51, each current in turn, then two more
    // layers to be switched off and locked.
    ASSERT_EQ(acedCommand(RTSTR, "layer", RTSTR, "m", RTSTR, "RUSY", RTSTR, "c", RTSTR, "120", RTSTR, "",
                          RTSTR, "m", RTSTR, "展开图", RTSTR, "c", RTSTR, "51", RTSTR, "", RTSTR, "n", RTSTR,
                          "OFF,LOCKED", RTSTR, "", RTNONE),
              RTNORM);
    // off and lo change those layers; s makes RUSY current again.
    ASSERT_EQ(acedCommand(RTSTR, "layer", RTSTR, "off", RTSTR, "OFF", RTSTR, "lo", RTSTR, "LOCKED", RTSTR,
                          "s", RTSTR, "RUSY", RTSTR, "", RTNONE),
              RTNORM);
    // A four-corner face, ended by one empty answer, on RUSY.
    ASSERT_EQ(acedCommand(RTSTR, "3dface", RT3DPOINT, a, RT3DPOINT, b, RT3DPOINT, c, RT3DPOINT, d, RTSTR, "",
                          RTNONE),
              RTNORM);
    resbuf layer{};
    layer.restype = RTSTR;
    layer.resval.rstring = const_cast<char*>("展开图");
    // The non-ASCII layer becomes current, so RUSY can now be frozen.
    ASSERT_EQ(acedSetVar("CLAYER", &layer), RTNORM);
    ASSERT_EQ(acedCommand(RTSTR, "layer", RTSTR, "f", RTSTR, "RUSY", RTSTR, "", RTNONE), RTNORM);
    // Entities the computing commands append themselves, on the current layer.
    Drawing& d0 = drawing();
    Entity arc, line, text;
    // The literal is 2pi; it must come through the file unchanged.
    arc.geometry = Arc{AcGePoint3d(0, 0, 0), 87.6543, 0.6417, 6.283185307179586};
    line.geometry = Line{AcGePoint3d(87.6543, 0, 0), AcGePoint3d(197.65, 0, 0)};
    text.geometry = MText{AcGePoint3d(1, 2, 0), 3.5, 0, 0, 2, "正螺旋面板 α=36.77°", "STANDARD"};
    for (Entity* e : {&arc, &line, &text}) {
        // Appended as the computing commands do, on the current layer.
        e->layer = d0.currentLayer();
        d0.append(0, *e);
    }
    writeLabel("RUmi01.dwg", {"D", "d"});
    const double at[3] = {237.18, 0, 0};
    // Rotation 30 as a short, and an attribute value with double quotes inside, which the file has
    // to carry.
    ASSERT_EQ(acedCommand(RTSTR, "insert", RTSTR, "RUmi01.dwg", RT3DPOINT, at, RTSHORT, 197, RTSTR, "",
                          RTSHORT, 30, RTSTR, "340.00", RTSTR, "外径 \"120\"", RTNONE),
              RTNORM);
    // Sets the view saved with the drawing.
    ASSERT_EQ(acedCommand(RTSTR, "zoom", RTSTR, "e", RTNONE), RTNORM);
    const fs::path file = folder / "HELIX.DWG";
    ASSERT_EQ(acedCommand(RTSTR, "saveas", RTSTR, "", RTSTR, file.c_str(), RTNONE), RTNORM);

    session.takeTranscript();
    // LIST prints the current drawing, which must match line for line what ezdxf reads from the
    // saved file.
    host().executeLine("LIST");
    EXPECT_EQ(ezdxfListing(file), session.takeTranscript());
}

TEST_F(DrawingCommands, ADrawingWrittenByEzdxfIsInsertedWithItsAttributes) {
    const fs::path label = folder / "label.dxf";
    // The helper writes a label drawing through ezdxf and must exit with 0.
    ASSERT_EQ(
        std::system((std::string(PYTHON) + " " + DXF_CHECK + " label '" + label.string() + "'").c_str()), 0);
    testing::HostSession session({}, false, options);
    const double at[3] = {10, 20, 0};
    // The name, the size left at its default; the maker is preset and not asked.
    EXPECT_EQ(acedCommand(RTSTR, "-INSERT", RTSTR, label.c_str(), RTPOINT, at, RTSTR, "", RTSTR, "", RTSTR,
                          "", RTSTR, "螺旋板", RTSTR, "", RTNONE),
              RTNORM);
    // The prompt and the given answer appear together in the transcript.
    EXPECT_NE(session.transcript().find("零件名称: 螺旋板"), std::string::npos);
    ASSERT_EQ(entities().size(), 1u);
    const Insert& insert = std::get<Insert>(entities()[0]->geometry);
    ASSERT_EQ(insert.attributes.size(), 3u);
    EXPECT_EQ(insert.attributes[0].tag, "NAME");
    EXPECT_EQ(insert.attributes[0].value, "螺旋板");
    // The second attribute was left at its default.
    EXPECT_EQ(insert.attributes[1].value, "100");
    // The preset attribute takes its value without a question.
    EXPECT_EQ(insert.attributes[2].value, "RUMO");
    // The definition's position is moved by the insertion point.
    EXPECT_TRUE(insert.attributes[0].position.isEqualTo(AcGePoint3d(12, 32, 0)));
    // The file's layers and its own block come along.
    ASSERT_NE(drawing().findLayer("LABEL"), nullptr);
    EXPECT_EQ(drawing().findLayer("LABEL")->colour, 3);
    const std::optional<std::size_t> frame = drawing().findBlock("FRAME");
    ASSERT_TRUE(frame);
    // The file's own block FRAME comes along with its two entities.
    EXPECT_EQ(drawing().blocks()[*frame].entities.size(), 2u);
}

TEST_F(DrawingCommands, OpeningADamagedFileChangesNoDrawing) {
    std::string good;
    {
        std::string error;
        // The text of an empty drawing; the error string only lives inside this block.
        good = *dxf::writeText(Drawing(), error);
    }
    // Cut at the end of the ENTITIES section, so the ENDSEC and EOF groups are missing.
    std::ofstream(folder / "cut.dxf") << good.substr(0, good.find("  0\nENDSEC", good.find("ENTITIES")));
    std::ofstream(folder / "notes.txt") << "not a drawing\n";
    // A terminal session: a three-corner face in the first drawing, three OPENs that must fail,
    // then DRAWINGS.
    testing::HostSession session(
        {"3DFACE", "0,0", "1,0", "1,1", "", "", "OPEN " + (folder / "cut.dxf").string(),
         "OPEN " + (folder / "notes.txt").string(), "OPEN " + (folder / "none.dxf").string(), "DRAWINGS"},
        true, options);
    session.run();
    std::string transcript = session.takeTranscript();
    EXPECT_NE(transcript.find("cut.dxf: the file ends before its EOF group: it is cut short."),
              std::string::npos);
    EXPECT_NE(transcript.find("notes.txt: this is not a DXF drawing"), std::string::npos);
    EXPECT_NE(transcript.find("none.dxf: no such file."), std::string::npos);
    // The failed opens leave one document, still holding the face.
    EXPECT_EQ(host().documents().documentCount(), 1);
    EXPECT_EQ(entities().size(), 1u);

    // A readable file with things this host does not hold opens without them, and says so.
    std::ofstream(folder / "hatched.dxf")
        << "  0\nSECTION\n  2\nENTITIES\n  0\nHATCH\n  8\n0\n  0\nENDSEC\n  0\nEOF\n";
    // Runs a further line in the same session.
    session.run({"OPEN " + (folder / "hatched.dxf").string()});
    transcript = session.takeTranscript();
    EXPECT_NE(transcript.find("hatched.dxf: left out (not held by this host): 1 HATCH."), std::string::npos)
        << transcript;
    // The file opens as a second document, without the hatch.
    EXPECT_EQ(host().documents().documentCount(), 2);
}

}  // namespace
}  // namespace cadhost
