// The module's hold on the drawing, against the host's own database: the frame of system variables, the
// layers it sets up and the entities it appends.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DrawFrame.h"
#include "cadhost/database.h"
#include "HostVariables.h"
#include "support/HostSession.h"

namespace cadhost {
namespace {

using vo6::test::SetShortVariable;
using vo6::test::ShortVariable;

// Looked up afresh on each call, because each test makes its own HostSession and so its own
// current document.
Drawing& drawing() {
    return drawingOf(*host().documents().current()->database());
}

// The four are OSMODE, BLIPMODE, CMDECHO and the current layer. Saving sets the first three to 0
// and makes layer 0 current; restoring brings back 37, 1, 1 and MINE.
TEST(DrawFrame, ClearsTheFourVariablesAndPutsTheUsersBack) {
    testing::HostSession session;
    Layer mine("MINE");
    drawing().addLayer(mine);
    ASSERT_TRUE(drawing().setCurrentLayer("MINE"));
    SetShortVariable("OSMODE", 37);
    SetShortVariable("BLIPMODE", 1);
    SetShortVariable("CMDECHO", 1);

    EXPECT_TRUE(SaveDrawSysVars());
    EXPECT_EQ(ShortVariable("OSMODE"), 0);
    EXPECT_EQ(ShortVariable("BLIPMODE"), 0);
    EXPECT_EQ(ShortVariable("CMDECHO"), 0);
    EXPECT_EQ(drawing().currentLayer(), "0");
    // Making RUSY current between save and restore shows that restore returns the layer that was
    // saved, not whichever layer was current just before it.
    SetupLayer("RUSY", 120, true);
    RestoreDrawSysVars();
    EXPECT_EQ(ShortVariable("OSMODE"), 37);
    EXPECT_EQ(ShortVariable("BLIPMODE"), 1);
    EXPECT_EQ(ShortVariable("CMDECHO"), 1);
    EXPECT_EQ(drawing().currentLayer(), "MINE");
}

TEST(DrawFrame, AFrameThatCannotSetAVariableSaysSoAndStillPutsBackWhatItSaved) {
    testing::HostSession session;
    drawing().addLayer(Layer("MINE"));
    ASSERT_TRUE(drawing().setCurrentLayer("MINE"));
    drawing().findLayer("0")->frozen = true;  // layer 0 cannot be made current
    // Layer 0 cannot be made current, so the save returns false, yet the other variables are still
    // set.
    EXPECT_FALSE(SaveDrawSysVars());
    EXPECT_EQ(ShortVariable("CMDECHO"), 0);  // the others were set all the same
    EXPECT_EQ(drawing().currentLayer(), "MINE");
    RestoreDrawSysVars();
    // CMDECHO returns to the value the fresh session held when the save was made.
    EXPECT_EQ(ShortVariable("CMDECHO"), 1);
    EXPECT_EQ(drawing().currentLayer(), "MINE");
}

TEST(SetupLayer, MakesOrThawsTheLayerInItsColourAndLeavesItsOtherStates) {
    testing::HostSession session;
    // A missing layer is created in the given colour, and with false as the last argument the
    // current layer stays "0".
    SetupLayer("RUMO", 51, false);
    ASSERT_NE(drawing().findLayer("RUMO"), nullptr);
    EXPECT_EQ(drawing().findLayer("RUMO")->colour, 51);
    EXPECT_EQ(drawing().currentLayer(), "0");

    Layer kept("RUSY");
    kept.colour = 3;
    kept.frozen = true;
    kept.on = false;
    kept.locked = true;
    drawing().addLayer(kept);
    // An existing layer only gets its colour set and is thawed; it stays off and locked, and true
    // makes it current all the same.
    SetupLayer("RUSY", 120, true);
    const Layer& rusy = *drawing().findLayer("RUSY");
    EXPECT_EQ(rusy.colour, 120);
    EXPECT_FALSE(rusy.frozen);
    EXPECT_FALSE(rusy.on);
    EXPECT_TRUE(rusy.locked);
    EXPECT_EQ(drawing().currentLayer(), "RUSY");
}

// Appends keep their order, so indexes 0, 1 and 2 are the line, the arc and the text, each on the
// layer SetupLayer made current.
TEST(ModelSpace, LinesArcsAndTextsGoOnTheCurrentLayer) {
    testing::HostSession session;
    SetupLayer("RUSY", 51, true);
    AppendModelLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
    // The angles are in radians, running from 0.5 to 2π.
    AppendModelArc(AcGePoint3d(0, 0, 0), 87.5, 0.5, 6.283185307179586);
    // The height 2.5 and rotation 0.25 are stored as given; the attachment is checked separately
    // below.
    AppendMText("螺旋面", AcGePoint3d(7, 8, 0), 2.5, 0.25);
    const std::vector<Entity>& entities = drawing().modelSpace().entities;
    ASSERT_EQ(entities.size(), 3u);
    for (const Entity& entity : entities) EXPECT_EQ(entity.layer, "RUSY");
    const Line& line = std::get<Line>(entities[0].geometry);
    EXPECT_TRUE(line.start.isEqualTo(AcGePoint3d(1, 2, 3)));
    EXPECT_TRUE(line.end.isEqualTo(AcGePoint3d(4, 5, 6)));
    const Arc& arc = std::get<Arc>(entities[1].geometry);
    EXPECT_EQ(arc.radius, 87.5);
    EXPECT_EQ(arc.startAngle, 0.5);
    const MText& text = std::get<MText>(entities[2].geometry);
    EXPECT_EQ(text.contents, "螺旋面");
    EXPECT_EQ(text.height, 2.5);
    EXPECT_EQ(text.rotation, 0.25);
    EXPECT_EQ(text.attachment, 2);  // top centre
}

}  // namespace
}  // namespace cadhost
