// The lofting-point tool in the host: its picks, marks, deletions and the drawing's move, driven as a user
// drives it through the dialog's buttons and the point prompts of the LISP calls they queue.
#include "LoftingSession.h"

namespace cadhost {
namespace {

using test::contains;
using test::LoftingTool;

TEST_F(LoftingTool, ItsFunctionsDoNothingWithoutTheTool) {
    EXPECT_EQ(run({"(getpickpt)", "(getvot)", "(marksc)", "(markscall)"}),
              "Command: (getpickpt)\nnil\nCommand: (getvot)\nnil\nCommand: (marksc)\nnil\n"
              "Command: (markscall)\nnil\n");
    run({"YRZBHQ", "@close"});
    EXPECT_EQ(run({"(getpickpt)"}), "Command: (getpickpt)\nnil\n");
    EXPECT_TRUE(placed().empty());
}

TEST_F(LoftingTool, EachPickBecomesARowAndAMarkAndACancelledPickShowsTheToolAgain) {
    const std::string transcript =
        run({"YRZBHQ", "@click 203", "1.005,-2", "@click 203", "^C", "@show OK", "@click 203", "10,20,5"});
    EXPECT_TRUE(contains(transcript,
                         "Command: @click 203\nCommand: (princ)\nCommand: (getpickpt)\n\n请选择点:^C\n"
                         "nil\nCommand: @show OK\n"))
        << transcript;
    EXPECT_EQ(rows(), (std::vector<std::string>{"1.00  -2.00  0.00", "10.00  20.00  5.00"}));
    // Scaled to a hundredth of the view's height (297 in a new drawing).
    const Drawing& drawing = drawingOf(*host().documents().current()->database());
    ASSERT_EQ(placed().size(), 2u);
    for (const Entity& entity : drawing.modelSpace().entities) {
        const auto& insert = std::get<Insert>(entity.geometry);
        EXPECT_EQ(insert.block, "mark");
        EXPECT_DOUBLE_EQ(insert.xScale, 2.97);
        EXPECT_DOUBLE_EQ(insert.yScale, 2.97);
        EXPECT_EQ(insert.rotation, 0);
    }
    EXPECT_EQ(placed()[0].at, AcGePoint3d(1.005, -2, 0));
    EXPECT_EQ(placed()[1].at, AcGePoint3d(10, 20, 5));
    // Without a file name there is nothing to save yet.
    EXPECT_EQ(show({IDOK}), "OK \"确认\" disabled\n");
    run({"@set 201 points"});
    EXPECT_EQ(show({IDOK}), "OK \"确认\"\n");
}

TEST_F(LoftingTool, DeletingRowsErasesTheirMarksAndNoOtherBlock) {
    run({"YRZBHQ", "@click 203", "10,20,5", "@click 203", "10,20,5", "@click 203", "30,40",
         "-INSERT peg 10,20,5 1  0", "@set 201 points"});
    ASSERT_EQ(count("mark"), 3u);
    ASSERT_EQ(count("peg"), 1u);

    // No row selected: the user is told, and nothing goes.
    EXPECT_TRUE(contains(run({"@click 204"}),
                         "[alert]     选择删除钮以前，必需\n在列表框中选择想删除点的\n数据行！\n"));
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(count("mark"), 3u);

    // One of the two rows at one point: one of its two marks goes with it, the user's block stays.
    run({"@select 200 1", "@click 204"});
    EXPECT_EQ(rows(), (std::vector<std::string>{"10.00  20.00  5.00", "30.00  40.00  0.00"}));
    EXPECT_EQ(count("mark"), 2u);
    EXPECT_EQ(count("peg"), 1u);

    // All rows: the first row's walk erases both marks at its point, the user's block stays, and saving has
    // nothing left to save.
    run({"@click 203", "10,20,5", "@click 206", "@answer NO"});
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(count("mark"), 3u);
    run({"@click 206", "@answer YES"});
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(count("mark"), 0u);
    EXPECT_EQ(count("peg"), 1u);
    EXPECT_EQ(show({IDOK}), "OK \"确认\" disabled\n");
    // Every selection the functions took was freed.
    for (std::int64_t set = 1; set <= 10; ++set) EXPECT_EQ(host().selections().find(set), nullptr) << set;
}

TEST_F(LoftingTool, WithoutABlockReferenceInTheDrawingTheRowGoesAndTheHostSaysWhy) {
    run({"YRZBHQ", "@click 203", "5,5", "@click 203", "6,6"});
    for (Entity& entity : drawingOf(*host().documents().current()->database()).modelSpace().entities)
        entity.erased = true;
    EXPECT_EQ(run({"@select 200 0", "@click 204"}),
              "Command: @select 200 0\nCommand: @click 204\nCommand: (princ)\nCommand: (marksc)\nLength "
              "BAD\nnil\n");
    EXPECT_EQ(rows(), std::vector<std::string>{"6.00  6.00  0.00"});
}

TEST_F(LoftingTool, MovingTheDrawingMovesTheRowsWithTheMarks) {
    run({"3DFACE 50,40 150,40 170,120 30,120", "", "YRZBHQ", "@click 203", "50,40", "@click 203", "170,120"});
    // Cancelled at the second point: nothing moves.
    run({"@click 202", "30,120", "^C"});
    EXPECT_EQ(rows(), (std::vector<std::string>{"50.00  40.00  0.00", "170.00  120.00  0.00"}));
    EXPECT_EQ(placed()[0].at, AcGePoint3d(50, 40, 0));

    const std::string transcript = run({"@click 202", "30,120", "50,40"});
    EXPECT_FALSE(contains(transcript, "[alert]")) << transcript;
    EXPECT_EQ(rows(), (std::vector<std::string>{"20.00  0.00  0.00", "140.00  80.00  0.00"}));
    ASSERT_EQ(placed().size(), 2u);
    EXPECT_EQ(placed()[0].at, AcGePoint3d(20, 0, 0));
    EXPECT_EQ(placed()[1].at, AcGePoint3d(140, 80, 0));
    // The rows still find their marks.
    run({"@select 200 1", "@click 204"});
    EXPECT_EQ(count("mark"), 1u);
}

TEST_F(LoftingTool, AMoveTheHostRefusesIsToldAndLeavesTheRows) {
    // Everything lies on a locked layer: there is nothing to move, and the host refuses the move.
    run({"YRZBHQ", "@click 203", "5,5", "LAYER lo 0", ""});
    const std::string transcript = run({"@click 202", "1,1", "2,2"});
    EXPECT_TRUE(contains(transcript, "[alert] 移动失败\n")) << transcript;
    EXPECT_EQ(rows(), std::vector<std::string>{"5.00  5.00  0.00"});
    EXPECT_EQ(placed()[0].at, AcGePoint3d(5, 5, 0));
}

TEST_F(LoftingTool, UnloadingTheModuleClosesItsToolsAndALoadStartsAfresh) {
    run({"YRZBHQ", "@click 203", "1,2", "YRFE04", "@set 202 300"});
    run({"UNLOAD RUVO6"});
    EXPECT_EQ(cadui::newestModelessDialog(), nullptr);
    run({"LOAD " + test::kModule, "YRZBHQ"});
    EXPECT_TRUE(rows().empty());
    run({"YRFE04"});
    EXPECT_EQ(show({202}), "202 \"200\"\n");
}

TEST_F(LoftingTool, TheDrawButtonWantsADivisionWithAStepAndTheStepEditsFollowTheirBoxes) {
    run({"YRZBHQ"});
    const struct {
        std::vector<std::string> lines;
        std::string shown;  // 209, 205, 212 after the lines
    } steps[] = {
        {{}, "209 \"绘制\" disabled\n205 \"0\" disabled\n212 \"0\" disabled\n"},
        {{"@check 208"}, "209 \"绘制\" disabled\n205 \"0\"\n212 \"0\" disabled\n"},
        // Typed after the "0" there, one character at a time: the point is kept while the step is typed.
        {{"@type 205 2.5"}, "209 \"绘制\"\n205 \"02.5\"\n212 \"0\" disabled\n"},
        // A box's click writes the members back: the step shows as the number it is.
        {{"@check 214"}, "209 \"绘制\" disabled\n205 \"2.5\"\n212 \"0\"\n"},
        // Activation asks only for a chosen division.
        {{"@deactivate", "@activate"}, "209 \"绘制\"\n205 \"2.5\"\n212 \"0\"\n"},
        {{"@set 212 4"}, "209 \"绘制\"\n205 \"2.5\"\n212 \"4\"\n"},
        {{"@check 208", "@check 214"}, "209 \"绘制\" disabled\n205 \"2.5\" disabled\n212 \"4\" disabled\n"},
    };
    for (const auto& step : steps) {
        run(step.lines);
        EXPECT_EQ(show({209, 205, 212}), step.shown);
    }
}

TEST_F(LoftingTool, ASecondCommandShowsTheSameToolAndAClosedOneStartsEmpty) {
    run({"YRZBHQ", "@click 203", "1,2", "@set 201 pts", "YRZBHQ"});
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(show({201}), "201 \"pts\"\n");
    run({"@click CANCEL", "YRZBHQ"});
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(show({201, IDOK}), "201 \"\"\nOK \"确认\" disabled\n");
}

TEST_F(LoftingTool, TheDrawButtonCallsTheUsersDivisionFunction) {
    // Not supplied: the host says so, and the tool stays hidden.
    const std::string undefined = run({"YRZBHQ", "@check 208", "@set 205 5", "@click 209"}, 1);
    EXPECT_TRUE(
        contains(undefined, "Command: (princ)\nCommand: (hzdfx)\n; error: no function definition: HZDFX\n"))
        << undefined;
    EXPECT_EQ(cadui::newestModelessDialog(), nullptr);
    // A module of the user's that defines it.
    const std::string supplied =
        run({"LOAD " + std::string(TEST_MODULE_DIR) + "/HZDFX.arx", "YRZBHQ", "@click 209"});
    EXPECT_TRUE(contains(supplied, "Command: (hzdfx)\nhzdfx: the division lines\n")) << supplied;
}

}  // namespace
}  // namespace cadhost
