// The cone, transition, folded-plate and tower-base dialogs as the user drives them: the module loaded into
// a host, a command's dialog opened with its defaults, one change after another, and after each the three
// warning lines and OK. The transition of the computing module (YRHEB04) belongs to the same family.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/DialogDrive.h"
#include "support/HostSession.h"

namespace {

const std::string kWarning = "警告！";
const std::string kGeneric = "有不正确的输入，";
const std::string kCheck = "请检查调整！";

struct Step {
    std::string action;                             // an @ line; empty: the dialog as it opened
    std::optional<std::vector<std::string>> lines;  // the three lines; none: as after the step before
    bool ok;                                        // OK enabled
};

Step pass(std::string action) {
    return {std::move(action), std::vector<std::string>{"", "", ""}, true};
}
Step fails(std::string action, const std::string& problem, const std::string& advice) {
    return {std::move(action), std::vector<std::string>{kWarning, problem, advice}, false};
}
// The own pair of a dimension that must be greater than 0.
Step positive(std::string action, const std::string& label) {
    return fails(std::move(action), label + "不能小于等于0", "请调整" + label);
}
Step generic(std::string action) {
    return fails(std::move(action), kGeneric, kCheck);
}
Step noDivision(std::string action) {
    return fails(std::move(action), "没有选择等分数n", "请选择n列表框的值");
}
// The lines stay as they were; OK is enabled or not as given.
Step keeps(std::string action, bool ok) {
    return {std::move(action), std::nullopt, ok};
}
Step opened(bool ok) {
    return {"", std::vector<std::string>{"", "", ""}, ok};
}

struct Dialog {
    const char* command;
    const char* module;
    std::vector<int> warnings;  // the statics of lines 1 to 3
};

const Dialog kHeb01{"YRHEB01", RUHEWA2_MODULE, {205, 206, 207}};
const Dialog kHeb02{"YRHEB02", RUHEWA2_MODULE, {206, 207, 209}};
const Dialog kHeb03{"YRHEB03", RUHEWA2_MODULE, {205, 206, 207}};
const Dialog kHeb04{"YRHEB04", RUVO6_MODULE, {205, 206, 207}};
const Dialog kHeb05{"YRHEB05", RUHEWA2_MODULE, {205, 206, 207}};
const Dialog kHeb06{"YRHEB06", RUHEWA2_MODULE, {205, 206, 207}};
const Dialog kHeb07{"YRHEB07", RUHEWA2_MODULE, {205, 206, 207}};
const Dialog kHeb08{"YRHEB08", RUHEWA2_MODULE, {205, 206, 207}};
const Dialog kHeb09{"YRHEB09", RUHEWA2_MODULE, {205, 206, 207}};
const Dialog kHed01{"YRHED01", RUHEWA4_MODULE, {209, 210, 211}};
const Dialog kHed02{"YRHED02", RUHEWA4_MODULE, {209, 210, 211}};

std::string showLine(int id, const std::string& text) {
    return std::to_string(id) + " \"" + text + "\"";
}

// Runs the steps in the command's dialog, then cancels it; after each step the three lines and OK are
// compared with what the step expects.
void run(const Dialog& dialog, const std::vector<Step>& steps) {
    std::string show = "@show";
    for (const int id : dialog.warnings) show += " " + std::to_string(id);
    show += " OK";
    std::vector<dialogtest::Action> actions;
    for (const Step& step : steps) actions.push_back({step.action, 4});
    const auto shown = dialogtest::ShownAfterEach({dialog.module}, dialog.command, show, actions);
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Step& step = steps[index];
        if (step.lines) lines = *step.lines;
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < 3; ++i) expected.push_back(showLine(dialog.warnings[i], lines[i]));
        expected.push_back(step.ok ? "OK \"确认\"" : "OK \"确认\" disabled");
        EXPECT_EQ(shown[index], expected) << dialog.command << " after \"" << step.action << "\"";
    }
}

// Each handler names its own field, the list's handler the missing division, and otherwise the generic
// pair shows; every activation change disables OK until the next passing check.
TEST(ConeDialogs, RightAngledConePipe) {
    run(kHeb01, {opened(false),
                 generic("@type 201 5"),
                 pass("@select 203 1"),
                 noDivision("@select 203 0"),
                 pass("@select 203 2"),
                 positive("@set 200 0", "R"),
                 generic("@type 201 0"),
                 generic("@select 203 3"),
                 noDivision("@select 203 0"),
                 generic("@select 203 1"),
                 positive("@set 200 -5", "R"),
                 pass("@set 200 50"),
                 keeps("@deactivate", false),
                 keeps("@activate", false),
                 pass("@set 202 41"),
                 keeps("@deactivate", false),
                 keeps("@set 208 HEB02", false),
                 positive("@set 202 0", "H"),
                 pass("@set 202 40"),
                 positive("@set 201 0", "R1")});
}

// A field that is not a number is told in the framework's message box, which takes the activation while it
// is open: OK is disabled when the box closes, the check then runs on the members as they stand and enables
// it again. OK refused for such a field leaves it disabled.
TEST(ConeDialogs, MessageBoxesDisableOK) {
    run(kHeb01, {opened(false), pass("@select 203 1"), pass("@set 200 x"), keeps("@click OK", false),
                 pass("@set 200 50")});
}

// X and Y are not tested: any value passes, and their handlers show the generic pair for another field.
TEST(ConeDialogs, ObliqueConePipe) {
    run(kHeb02,
        {opened(false), pass("@select 205 1"), pass("@set 203 -10"), pass("@set 204 0"),
         positive("@set 201 0", "R1"), generic("@set 203 5"), generic("@set 204 -3"), pass("@set 201 28"),
         positive("@set 200 0", "R"), pass("@set 200 50"), positive("@set 202 0", "H"),
         generic("@select 205 2"), noDivision("@select 205 0"), generic("@set 202 40"), pass("@select 205 3"),
         keeps("@deactivate", false), keeps("@activate", false), pass("@set 203 31")});
}

// The handlers of H and L tell both conditions between the openings, at their equality boundaries.
TEST(ConeDialogs, ReducingConnector) {
    const auto lAboveR = [](std::string action) {
        return fails(std::move(action), "L不能小于等于R", "请调整L");
    };
    const auto hAboveR1 = [](std::string action) {
        return fails(std::move(action), "H不能小于等于R1", "请调整H");
    };
    run(kHeb03, {opened(false),
                 pass("@select 204 1"),
                 lAboveR("@set 203 50"),
                 lAboveR("@set 202 40"),
                 generic("@set 200 50"),
                 generic("@set 201 30"),
                 pass("@set 203 50.01"),
                 hAboveR1("@set 202 30"),
                 hAboveR1("@set 203 60"),
                 generic("@set 201 30"),
                 generic("@set 200 50"),
                 pass("@set 202 30.01"),
                 positive("@set 203 0", "L"),
                 pass("@set 203 60"),
                 positive("@set 202 0", "H"),
                 pass("@set 202 40"),
                 keeps("@deactivate", false),
                 keeps("@activate", false),
                 noDivision("@select 204 0"),
                 generic("@set 203 61"),
                 pass("@select 204 10")});
}

// H is the last member read back: while L does not read, a change of H is not seen; once L reads, it is.
TEST(ConeDialogs, ReducingConnectorReadsHLast) {
    run(kHeb03, {opened(false), pass("@select 204 1"), pass("@set 203 x"), pass("@set 202 0"),
                 fails("@set 203 60", "H不能小于等于R1", "请调整H")});
}

TEST(ConeDialogs, RoundTopRectangularAndRhombicBottom) {
    run(kHeb05, {opened(false), positive("@set 201 0", "A"), generic("@select 204 10"), pass("@set 201 60"),
                 positive("@set 202 0", "B"), pass("@set 202 40"), positive("@set 203 -1", "H"),
                 positive("@set 200 0", "R"), keeps("@deactivate", false), noDivision("@select 204 0")});
    run(kHeb07,
        {opened(false), pass("@select 204 1"), positive("@set 202 0", "B"), generic("@set 200 10"),
         pass("@set 202 20"), positive("@set 203 0", "H"), positive("@set 201 0", "A"),
         noDivision("@select 204 0"), generic("@set 201 30"), generic("@set 203 40"), pass("@select 204 2"),
         keeps("@deactivate", false), keeps("@activate", false), pass("@set 202 21")});
}

// H1 stays below H: each side of the condition in its own words, equality failing.
TEST(ConeDialogs, RoundTopObliqueRectangularBottom) {
    run(kHeb06, {opened(false), pass("@select 204 1"), fails("@set 203 40", "H1不能大于等于H", "请调整H或H1"),
                 fails("@set 202 40", "H不能小于等于H1", "请调整H或H1"), generic("@set 201 60"),
                 pass("@set 203 39.99"), positive("@set 203 0", "H1"), positive("@set 202 0", "H"),
                 generic("@set 202 40"), pass("@set 203 15"), keeps("@deactivate", false),
                 keeps("@activate", false), noDivision("@select 204 0"), pass("@select 204 10")});
}

TEST(ConeDialogs, SquareTopRoundBottom) {
    run(kHeb08,
        {opened(false), pass("@select 203 14"), positive("@set 201 0", "A"), positive("@set 200 0", "R"),
         generic("@set 201 15"), pass("@set 200 25"), positive("@set 202 0", "H"),
         noDivision("@select 203 0"), generic("@set 202 40"), pass("@select 203 13"),
         keeps("@deactivate", false), keeps("@activate", false), pass("@set 201 16")});
}

// H − H1 < A and A < 2 × R, each failing at equality; the R and A handlers word the second differently.
TEST(ConeDialogs, ObliqueSquareMouthRoundBottom) {
    const auto slope = [](std::string action) {
        return fails(std::move(action), "H-H1不能大于等于A", "请调整H、H1或A");
    };
    const auto aTooWide = [](std::string action) {
        return fails(std::move(action), "A不能大于2×R", "请调整A或R");
    };
    run(kHeb09,
        {opened(false), pass("@select 204 1"), slope("@set 203 35"), pass("@set 203 36"),
         slope("@set 202 51"), pass("@set 202 50"), aTooWide("@set 201 60"),
         fails("@set 200 30", "2×R不能小于A", "请调整R或A"), pass("@set 201 59.9"),
         positive("@set 201 0", "A"), pass("@set 201 15"), positive("@set 200 0", "R"),
         aTooWide("@set 201 15"), generic("@set 202 50"), pass("@set 200 30"), keeps("@deactivate", false),
         keeps("@activate", false), noDivision("@select 204 0"), pass("@select 204 14")});
}

// The computing module's transition checks its R, A, H and division the same way.
TEST(ConeDialogs, RoundTopSquareBottomOfTheComputingModule) {
    run(kHeb04,
        {opened(false), generic("@set 200 21"), pass("@select 203 1"), positive("@set 201 0", "A"),
         generic("@set 202 41"), noDivision("@select 203 0"), generic("@select 203 10"), pass("@set 201 80"),
         positive("@set 200 0", "R"), pass("@set 200 20"), keeps("@deactivate", false)});
}

// The folded plate tests nothing: its lines stay empty and OK enabled, whatever the values.
TEST(ConeDialogs, FoldedPlate) {
    run(kHed01, {opened(true), pass("@set 200 0"), pass("@set 201 -5"), pass("@set 204 0"),
                 pass("@deactivate"), pass("@activate"), pass("@set 208 X")});
}

// Only H1, H2 and H3 are checked, together: H1 is named when it is not positive, whichever of them
// changed; any other fault shows the dialog's own generic pair. A and E have no handler.
TEST(ConeDialogs, TowerBase) {
    const auto levels = [](std::string action) {
        return fails(std::move(action), kGeneric, "请检查H1 H2 H3！");
    };
    const auto h1 = [](std::string action) { return positive(std::move(action), "H1"); };
    run(kHed02, {opened(true), pass("@set 206 6500"), pass("@set 206 13000"), pass("@set 207 13000"),
                 levels("@set 206 6000"), keeps("@set 200 -1", false), keeps("@set 204 0", false),
                 pass("@set 206 13000"), h1("@set 205 0"), h1("@set 207 20000"), h1("@set 206 6000"),
                 levels("@set 205 6500"), h1("@set 205 -1"), pass("@set 205 1"), keeps("@deactivate", true),
                 keeps("@activate", true)});
}

// The division lists: a blank entry, then the counts in numeric order, with no 40; the two square-mouth
// dialogs go on to 160.
TEST(ConeDialogs, DivisionLists) {
    const std::vector<std::string> counts{"",       "16等分", "24等分", "32等分", "48等分", "56等分",
                                          "64等分", "72等分", "80等分", "88等分", "96等分"};
    std::vector<std::string> longer = counts;
    longer.insert(longer.end(), {"112等分", "128等分", "144等分", "160等分"});
    const struct {
        const Dialog& dialog;
        int list;
        const std::vector<std::string>& entries;
    } lists[] = {{kHeb01, 203, counts}, {kHeb02, 205, counts}, {kHeb03, 204, counts},
                 {kHeb04, 203, counts}, {kHeb05, 204, counts}, {kHeb06, 204, counts},
                 {kHeb07, 204, counts}, {kHeb08, 203, longer}, {kHeb09, 204, longer}};
    for (const auto& list : lists) {
        const std::string id = std::to_string(list.list);
        std::vector<std::string> input{list.dialog.command};
        std::string expected;
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            input.push_back("@select " + id + " " + std::to_string(i));
            input.push_back("@show " + id);
            expected += "Dialog: @select " + id + " " + std::to_string(i) + "\nDialog: @show " + id + "\n" +
                        id + " \"" + list.entries[i] + "\" sel=" + std::to_string(i) + "\n";
        }
        // One entry past the end cannot be chosen.
        input.push_back("@select " + id + " " + std::to_string(list.entries.size()));
        cadhost::testing::HostSession session(input);
        std::string error;
        ASSERT_NE(session.host().modules().load(list.dialog.module, error), nullptr) << error;
        EXPECT_EQ(session.run(), 1) << session.transcript();
        EXPECT_TRUE(session.transcript().starts_with("Command: " + std::string(list.dialog.command) + "\n" +
                                                     expected))
            << session.transcript();
    }
}

}  // namespace
