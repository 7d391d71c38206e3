// The drawing database and the editor's functions, called the way the plug-ins call them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "cad/db.h"
#include "cadhost/database.h"
#include "support/HostSession.h"

namespace cadhost {
namespace {

// Angles in these calls are radians, so a full turn is 2 * kPi, the arc end angle checked in the
// first test.
constexpr double kPi = std::numbers::pi;

// The host's own model of the current document's database, read directly so a test sees what the
// API calls stored; the tests rely on it being the drawing that working() returns.
Drawing& drawing() {
    return drawingOf(*host().documents().current()->database());
}

AcDbDatabase* working() {
    return acdbHostApplicationServices()->workingDatabase();
}

// The computing module's layer set-up: thaw and colour a layer that exists, else make it; maybe make it
// current.
void setupLayer(const char* name, int colour, bool makeCurrent) {
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colour));
    AcDbLayerTable* table = nullptr;
    // The table is opened only for reading and upgraded just in the branch that adds a record, so
    // changing an existing layer never needs the table open for write.
    ASSERT_EQ(working()->getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* record = nullptr;
    if (table->has(name)) {
        ASSERT_EQ(table->getAt(name, record, AcDb::kForWrite), Acad::eOk);
        // Only frozen state and colour are touched: a layer that was off or locked stays so, as
        // the first test checks.
        record->setIsFrozen(false);
        record->setColor(color);
    } else {
        // This succeeds because the table is open only here; add() needs write access.
        ASSERT_EQ(table->upgradeOpen(), Acad::eOk);
        // Once add() succeeds the table holds the record, so from then on it is closed, not
        // deleted.
        record = new AcDbLayerTableRecord;
        record->setName(name);
        record->setColor(color);
        ASSERT_EQ(table->add(record), Acad::eOk);
    }
    const AcDbObjectId id = record->objectId();
    // Record and table are both closed before setClayer, so nothing is left open on the layer
    // being made current.
    record->close();
    table->close();
    if (makeCurrent) {
        EXPECT_EQ(working()->setClayer(id), Acad::eOk);
    }
}

// Appends an entity to model space: block table for reading, model space for writing, all closed again.
AcDbObjectId append(AcDbEntity* entity) {
    // The caller hands over a new entity; after appendAcDbEntity it is open for write in the
    // database and is closed here, so the caller must neither close nor delete it.
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(working()->getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* modelSpace = nullptr;
    EXPECT_EQ(table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForWrite), Acad::eOk);
    // The block table only leads to model space, so it is closed as soon as model space is open.
    table->close();
    AcDbObjectId id;
    EXPECT_EQ(modelSpace->appendAcDbEntity(id, entity), Acad::eOk);
    modelSpace->close();
    entity->close();
    return id;
}

// Sets up a layer, three entities and a repeated set-up as the computing module does, then reads
// the host model to see what each call stored.
TEST(Database, LayersAndEntitiesAsTheComputingModuleMakesThem) {
    testing::HostSession session;
    // RUSY does not exist yet, so this takes the adding branch and then makes RUSY current.
    setupLayer("RUSY", 120, true);
    Layer& rusy = *drawing().findLayer("RUSY");
    EXPECT_EQ(rusy.colour, 120);
    EXPECT_EQ(drawing().currentLayer(), "RUSY");

    // The arc runs from 0.6417 to a full turn; its end angle must come back as 2 * kPi, not
    // wrapped to 0.
    append(new AcDbArc(AcGePoint3d(0, 0, 0), 87.65, 0.6417, 2 * kPi));
    append(new AcDbLine(AcGePoint3d(87.65, 0, 0), AcGePoint3d(197.65, 0, 0)));
    auto* text = new AcDbMText;
    // Non-ASCII UTF-8 contents, read back unchanged below.
    text->setContents("正螺旋面板");
    text->setLocation(AcGePoint3d(1, 2, 0));
    text->setTextHeight(3.5);
    // Read back from the host model as attachment 2.
    text->setAttachment(AcDbMText::kTopCenter);
    append(text);

    // A layer set up again is thawed and takes the new colour, but stays off and locked if it was.
    rusy.frozen = true;
    // Set on the host model directly, not through the API, to see which states a repeated
    // setupLayer overwrites.
    rusy.on = false;
    // RUSY exists now, so this takes the getAt branch; makeCurrent false leaves RUSY current as it
    // was.
    setupLayer("RUSY", 51, false);
    EXPECT_EQ(drawing().findLayer("RUSY")->colour, 51);
    EXPECT_FALSE(drawing().findLayer("RUSY")->frozen);
    EXPECT_FALSE(drawing().findLayer("RUSY")->on);

    const std::vector<Entity>& entities = drawing().modelSpace().entities;
    ASSERT_EQ(entities.size(), 3u);
    for (const Entity& e : entities) EXPECT_EQ(e.layer, "RUSY");  // the layer current when each was made
    EXPECT_DOUBLE_EQ(std::get<Arc>(entities[0].geometry).endAngle, 2 * kPi);
    EXPECT_EQ(std::get<MText>(entities[2].geometry).contents, "正螺旋面板");
    EXPECT_EQ(std::get<MText>(entities[2].geometry).attachment, 2);
    // No style was set on the text, so it takes STANDARD.
    EXPECT_EQ(std::get<MText>(entities[2].geometry).style, "STANDARD");
}

TEST(Database, OpensThatWouldMeetAreRefused) {
    testing::HostSession session;
    const AcDbObjectId id = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));

    AcDbLine* reader = nullptr;
    AcDbLine* second = nullptr;
    // Two read opens of the same object may be held at once.
    ASSERT_EQ(acdbOpenObject(reader, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(second, id, AcDb::kForRead), Acad::eOk);
    AcDbEntity* writer = nullptr;
    // A write open is refused while any read open is held.
    EXPECT_EQ(acdbOpenObject(writer, id, AcDb::kForWrite), Acad::eWasOpenForRead);
    // Setters need a write open; through a read open they report eNotOpenForWrite.
    EXPECT_EQ(reader->setEndPoint(AcGePoint3d(5, 5, 0)), Acad::eNotOpenForWrite);
    EXPECT_EQ(reader->upgradeOpen(), Acad::eWasOpenForRead);  // another reader still has it
    second->close();
    // With the second reader closed, the remaining reader is alone and may upgrade in place.
    ASSERT_EQ(reader->upgradeOpen(), Acad::eOk);
    EXPECT_EQ(reader->setEndPoint(AcGePoint3d(5, 5, 0)), Acad::eOk);
    // Once an object is open for write, even a read open is refused.
    EXPECT_EQ(acdbOpenObject(writer, id, AcDb::kForRead), Acad::eWasOpenForWrite);
    // Until it is closed, the drawing holds the line as it was.
    EXPECT_TRUE(
        std::get<Line>(drawing().modelSpace().entities[0].geometry).end.isEqualTo(AcGePoint3d(1, 1, 0)));
    // Closing the write open carries the new end point into the drawing.
    reader->close();
    EXPECT_TRUE(
        std::get<Line>(drawing().modelSpace().entities[0].geometry).end.isEqualTo(AcGePoint3d(5, 5, 0)));

    AcDbArc* arc = nullptr;
    // The template form checks the object's class: a line asked for as an arc fails and leaves the
    // pointer null.
    EXPECT_EQ(acdbOpenObject(arc, id, AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_EQ(arc, nullptr);

    // An entity on a locked layer is not opened for writing; an erased one is not opened at all.
    drawing().layer(0).locked = true;
    // Layer index 0 is the layer the line was appended on, so its lock blocks the write open.
    EXPECT_EQ(acdbOpenObject(writer, id, AcDb::kForWrite), Acad::eOnLockedLayer);
    drawing().layer(0).locked = false;
    ASSERT_EQ(acdbOpenObject(writer, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(writer->erase(), Acad::eOk);
    writer->close();
    // Erased objects are refused unless the open passes true for erased ones, as the next call
    // does.
    EXPECT_EQ(acdbOpenObject(writer, id, AcDb::kForRead), Acad::eWasErased);
    ASSERT_EQ(acdbOpenObject(writer, id, AcDb::kForRead, true), Acad::eOk);
    EXPECT_TRUE(writer->isErased());
    writer->close();

    // The current layer cannot be frozen, nor a frozen layer made current.
    AcDbLayerTableRecord* zero = nullptr;
    // The current layer, the one the line went on, opened through its id.
    ASSERT_EQ(acdbOpenObject(zero, working()->clayer(), AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(zero->setIsFrozen(true), Acad::eCannotFreezeCurrentLayer);
    zero->close();
    Layer frozen("OLD");
    frozen.frozen = true;
    // addLayer returns the stored layer; objectIdOf turns its handle into an id of the working
    // database.
    const Handle old = drawing().addLayer(frozen).handle;
    EXPECT_EQ(working()->setClayer(objectIdOf(*working(), old)), Acad::eInvalidInput);

    // An id outlives its drawing harmlessly.
    const AcDbObjectId layerId = working()->clayer();
    // Closing the only document destroys its database; an id kept from it then reports
    // eNoDatabase.
    host().documents().closeDocument(host().documents().current());
    AcDbObject* gone = nullptr;
    EXPECT_EQ(acdbOpenObject(gone, layerId, AcDb::kForRead), Acad::eNoDatabase);
}

TEST(Database, SelectionOfBlockReferencesAsTheLoftingToolErasesItsMarks) {
    testing::HostSession session;
    ads_name none;
    // Group 0 is the entity type, here INSERT; the trailing 0 ends the list.
    resbuf* filter = acutBuildList(RTDXF0, "INSERT", 0);
    // With no references X selects nothing, returns RTERROR and makes no set, so reading its
    // length fails too.
    EXPECT_EQ(acedSSGet("X", nullptr, nullptr, filter, none), RTERROR);  // nothing to select
    long length = -1;
    EXPECT_EQ(acedSSLength(none, &length), RTERROR);

    // Added as mark and found as MARK: block names match without regard to case, while the Insert
    // keeps the name as added.
    drawing().addBlock("mark", AcGePoint3d::kOrigin);
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(working()->getSymbolTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbObjectId mark;
    ASSERT_EQ(blocks->getAt("MARK", mark), Acad::eOk);
    blocks->close();
    for (const double x : {1.0, 2.0, 1.04}) append(new AcDbBlockReference(AcGePoint3d(x, 1, 0), mark));
    EXPECT_EQ(std::get<Insert>(drawing().modelSpace().entities[0].geometry).block, "mark");
    // A line the INSERT filter leaves out, so the set counts 3, not 4.
    append(new AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0)));

    ads_name set;
    ASSERT_EQ(acedSSGet("X", nullptr, nullptr, filter, set), RTNORM);
    ASSERT_EQ(acedSSLength(set, &length), RTNORM);
    EXPECT_EQ(length, 3);
    AcGeTol tolerance;
    // With points equal within 0.1, x = 1 and x = 1.04 are on the row (1, 1, 0), while x = 2, a
    // whole unit off, is not.
    tolerance.setEqualPoint(0.1);
    const AcGePoint3d row(1, 1, 0);
    for (long i = 0; i < length; ++i) {
        ads_name name;
        ASSERT_EQ(acedSSName(set, i, name), RTNORM);
        AcDbObjectId id;
        ASSERT_EQ(acdbGetObjectId(id, name), Acad::eOk);
        AcDbEntity* entity = nullptr;
        // A member that cannot be opened for write is passed over, not treated as a failure.
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
        // Null for anything that is not a block reference, so other entities are never erased.
        AcDbBlockReference* reference = AcDbBlockReference::cast(entity);
        if (reference != nullptr && reference->position().isEqualTo(row, tolerance)) entity->erase();
        entity->close();
    }
    ads_name beyond;
    // Valid indexes run from 0 to length - 1; length itself is past the end.
    EXPECT_EQ(acedSSName(set, length, beyond), RTERROR);
    EXPECT_EQ(acedSSFree(set), RTNORM);
    EXPECT_EQ(acedSSFree(set), RTERROR);
    acutRelRb(filter);

    // Erased entities stay in the model-space vector with erased set, so they are skipped here;
    // only the reference at x = 2 remains.
    std::vector<double> left;
    for (const Entity& e : drawing().modelSpace().entities) {
        if (const auto* insert = std::get_if<Insert>(&e.geometry); insert && !e.erased)
            left.push_back(insert->position.x);
    }
    EXPECT_EQ(left, std::vector<double>{2.0});

    // Filters on type lists and layers; modes other than X are not this host's.
    resbuf* lines = acutBuildList(RTDXF0, "LINE,ARC", 8, "0", 0);
    ASSERT_EQ(acedSSGet("_X", nullptr, nullptr, lines, set), RTNORM);
    EXPECT_EQ(acedSSLength(set, &length), RTNORM);
    EXPECT_EQ(length, 1);
    acedSSFree(set);
    acutRelRb(lines);
    // Window mode is not offered and fails with RTERROR.
    EXPECT_EQ(acedSSGet("W", nullptr, nullptr, nullptr, set), RTERROR);
}

TEST(Editor, FileDialogTakesAPathTheDefaultOrACancel) {
    // Answers in order: an empty line takes the default, a path without extension gets .txt added,
    // one already ending in .TXT keeps its case, and ^C cancels.
    testing::HostSession session({"", "/tmp/report", "/tmp/report.TXT", "^C"});
    const char* title = "选择文件保存位置及文件名";
    std::vector<std::string> answers;
    for (int i = 0; i < 3; ++i) {
        resbuf* result = acutNewRb(RTSTR);
        // With flag 1, the default folder and name and the extension txt make the default
        // /host/Rumo/Result/HEB04.txt.
        ASSERT_EQ(acedGetFileD(title, "/host/Rumo/Result/HEB04", "txt", 1, result), RTNORM);
        answers.emplace_back(result->resval.rstring);
        acutRelRb(result);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"/host/Rumo/Result/HEB04.txt", "/tmp/report.txt",
                                                 "/tmp/report.TXT"}));
    resbuf* result = acutNewRb(RTSTR);
    // The fourth answer is ^C: the call cancels and puts no string in the result.
    EXPECT_EQ(acedGetFileD(title, "HEB04", "dwg", 1, result), RTCAN);
    EXPECT_EQ(result->resval.rstring, nullptr);
    acutRelRb(result);
    EXPECT_NE(session.transcript().find("选择文件保存位置及文件名 <HEB04.dwg>: ^C"), std::string::npos);
}

TEST(Editor, APointIsRequiredUnderTheNoNullFlag) {
    // At a terminal a refused answer is asked again.
    testing::HostSession terminal({"", "one,two", "1.5,-2", "^C"}, true);
    ads_point point;
    // Under RSG_NONULL at a terminal, the empty line and the unreadable one are each refused and
    // asked again, so 1.5,-2 is the point taken.
    acedInitGet(RSG_NONULL, nullptr);
    ASSERT_EQ(acedGetPoint(nullptr, "\n请选择点:", point), RTNORM);
    EXPECT_EQ(point[X], 1.5);
    EXPECT_EQ(point[Y], -2);
    // Only x and y were given, so z is 0.
    EXPECT_EQ(point[Z], 0);
    EXPECT_NE(terminal.transcript().find("A point is required."), std::string::npos);
    EXPECT_NE(terminal.transcript().find("Invalid point: one,two"), std::string::npos);
    EXPECT_EQ(acedGetPoint(nullptr, "\n请选择点:", point), RTCAN);
}

TEST(Editor, APointTypedAsTextEndsAScript) {
    testing::HostSession script({"one,two", "1,1"});
    ads_point point;
    EXPECT_EQ(acedGetPoint(nullptr, "Point: ", point), RTCAN);
    // In a script a bad point is not asked again: the call cancels and the console is marked
    // failed.
    EXPECT_TRUE(host().console().failed());
    EXPECT_NE(script.transcript().find("Invalid point: one,two (type x,y or x,y,z)."), std::string::npos);
}

TEST(Editor, PointsAnglesIntersectionsAndNumbers) {
    const ads_point origin = {1, 2, 3}, east = {4, 2, 3};
    ads_point polar;
    // From (1, 2, 3) at a quarter turn and distance 5 the result is (1 + 5 cos(pi/2), 7, 3); the
    // cosine is only close to 0, hence the near check on x.
    acutPolar(origin, kPi / 2, 5, polar);
    EXPECT_NEAR(polar[X], 1, 1e-15);
    EXPECT_DOUBLE_EQ(polar[Y], 7);
    EXPECT_DOUBLE_EQ(polar[Z], 3);
    EXPECT_DOUBLE_EQ(acutAngle(origin, east), 0);
    EXPECT_DOUBLE_EQ(acutAngle(east, origin), kPi);
    const ads_point south = {1, 0, 0};
    // From (1, 2, 3) to (1, 0, 0) the plane direction is (0, -2), reported as 3pi/2 rather than
    // -pi/2; z plays no part.
    EXPECT_DOUBLE_EQ(acutAngle(origin, south), 3 * kPi / 2);  // angles run from 0 to a full turn

    const ads_point a = {0, 0, 0}, b = {2, 2, 0}, c = {0, 2, 0}, d = {2, 0, 0}, e = {5, -3, 0},
                    up = {0, 2, 1};
    ads_point x;
    // The diagonals of the square from (0, 0) to (2, 2) cross at (1, 1); flag 1 requires the point
    // to lie on both segments.
    ASSERT_EQ(acdbInters(a, b, c, d, 1, x), RTNORM);
    EXPECT_DOUBLE_EQ(x[X], 1);
    EXPECT_DOUBLE_EQ(x[Y], 1);
    EXPECT_EQ(acdbInters(a, d, c, b, 1, x), RTNONE);  // parallel
    // y = x and the line from (2, 0) to (5, -3), y = 2 - x, meet at (1, 1), outside the second
    // segment; with flag 0 the whole lines count, as the next call shows.
    EXPECT_EQ(acdbInters(a, b, d, e, 1, x), RTNONE);  // the lines meet beyond the segments
    ASSERT_EQ(acdbInters(a, b, d, e, 0, x), RTNORM);
    EXPECT_DOUBLE_EQ(x[X], 1);
    // The line from (0, 2, 1) to (2, 0, 0) reaches z = 0 only at (2, 0, 0), which is not on y = x,
    // so the lines are skew.
    EXPECT_EQ(acdbInters(a, b, up, d, 0, x), RTNONE);  // not in one plane

    // Room for 132 characters and the terminating null.
    char text[133];
    // Unit 2 is decimal and 1 scientific: 87.654 at two places is 87.65, -0.5 at none keeps its
    // sign as -0, and -1 for unit and precision takes the drawing's defaults, giving 2.0000 here.
    const struct {
        double value;
        int unit, prec;
        const char* expected;
    } numbers[] = {
        {87.654, 2, 2, "87.65"}, {-0.5, 2, 0, "-0"}, {1234.5, 1, 3, "1.234E+03"}, {2.0, -1, -1, "2.0000"}};
    for (const auto& n : numbers) {
        ASSERT_EQ(acdbRToS(n.value, n.unit, n.prec, text), RTNORM);
        EXPECT_STREQ(text, n.expected);
    }
    EXPECT_EQ(acdbRToS(1e300, 2, 2, text), RTERROR);  // more than the 132 characters the text may hold
    EXPECT_EQ(acdbRToS(std::nan(""), 2, 2, text), RTERROR);
    EXPECT_EQ(acdbRToS(1, 4, 2, text), RTERROR);
}

}  // namespace
}  // namespace cadhost
