// The helicoid-plate and tank-stair dialogs as the user drives them: the modules loaded into a host, a
// command's dialog opened with its defaults, one change after another, and after each what the sequence's
// @show line prints. The messages, notes and result texts are written out here as the user reads them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/DialogDrive.h"
#include "support/HostSession.h"

namespace {

namespace fs = std::filesystem;

struct Step {
    std::string action;              // an @ line; empty: none (what the dialog shows when it opens)
    std::vector<std::string> shown;  // what the sequence's @show line prints after it
};

struct Sequence {
    std::string command;
    std::string show;  // an @show line
    std::vector<Step> steps;
};

std::string quoted(int id, const std::string& text) {
    return std::to_string(id) + " \"" + text + "\"";
}

std::string button(const std::string& name, const std::string& text, bool enabled) {
    return name + " \"" + text + "\"" + (enabled ? "" : " disabled");
}

// Both modules, in a host folder of their own (the host's program, which the output's search finds, and the
// prepared results of the build).
class HelicoidModules : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("helicoids-" + std::to_string(::getpid()));
        fs::create_directories(folder / "Rumo" / "Result");
        fs::copy(fs::path(STAGE_DIR) / "Rumo" / "DEMO", folder / "Rumo" / "DEMO");
        std::ofstream(folder / "acad.exe") << "the host's program";
        options.hostFolder = folder;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the lines with both modules loaded; returns the transcript.
    std::string session(const std::vector<std::string>& lines) {
        cadhost::testing::HostSession host(lines, false, options);
        std::string error;
        for (const char* module : {RUMI_MODULE, RUGA_MODULE}) {
            EXPECT_NE(host.host().modules().load(module, error), nullptr) << error;
        }
        EXPECT_EQ(host.run(), 0) << host.transcript();
        return host.transcript();
    }

    void run(const Sequence& sequence) {
        std::vector<dialogtest::Action> actions;
        for (const Step& step : sequence.steps) actions.push_back({step.action, step.shown.size()});
        const auto shown = dialogtest::ShownAfterEach({RUMI_MODULE, RUGA_MODULE}, sequence.command,
                                                      sequence.show, actions, options);
        for (std::size_t index = 0; index < shown.size(); ++index) {
            const Step& step = sequence.steps[index];
            EXPECT_EQ(shown[index], step.shown) << sequence.command << " after \"" << step.action << "\"";
        }
    }

    fs::path folder;
    cadhost::Options options;
};

// The plain helicoid dialogs: the three warning lines and OK.
const std::string kLinesAndOK = "@show 217 218 219 OK";

Step passes(std::string action) {
    return {std::move(action),
            {quoted(217, ""), quoted(218, ""), quoted(219, ""), button("OK", "确认", true)}};
}
Step fails(std::string action, const std::string& problem, const std::string& advice) {
    return {std::move(action),
            {quoted(217, "警告！"), quoted(218, problem), quoted(219, advice), button("OK", "确认", false)}};
}

TEST_F(HelicoidModules, ConcentricArcPlateShowsTheFirstFailingTest) {
    run({"RUMI.YRMI01",
         kLinesAndOK,
         {passes(""), fails("@set 202 0", "D不能小于等于0", "请调整D"),
          fails("@set 207 0", "D不能小于等于0", "请调整D"),
          fails("@set 202 340", "d不能小于等于0", "请调整d"),
          fails("@set 207 340", "d不能大于等于D", "请调整"), passes("@set 207 339.9"),
          fails("@set 204 -320", "P不能小于等于0", "请调整P"), passes("@set 204 320")}});
}

TEST_F(HelicoidModules, SquareHelicalDuctShowsTheFirstFailingTest) {
    // Edits: 202 d, 203 a, 204 b, 205 P. The lead's pair names it p.
    run({"YRMI02",
         kLinesAndOK,
         {passes(""), fails("@set 203 0", "a不能小于等于0", "请调整a"),
          fails("@set 204 0", "a不能小于等于0", "请调整a"),
          fails("@set 203 100", "b不能小于等于0", "请调整b"), passes("@set 204 100"),
          fails("@set 202 0", "d不能小于等于0", "请调整d"), passes("@set 202 400"),
          fails("@set 205 0", "p不能小于等于0", "请调整p"), passes("@set 205 300"),
          fails("@set 204 200", "b不能大于等于d/2", "请调整b或d"), passes("@set 204 199.5"),
          fails("@set 203 300", "a不能大于等于p", "请调整a或p"), passes("@back 203 1")}});
}

TEST_F(HelicoidModules, ObliquePlateShowsTheFirstFailingTest) {
    // Edits: 203 D, 206 d, 207 P, 205 H.
    run({"YRMI03",
         kLinesAndOK,
         {passes(""), fails("@set 203 0", "D不能小于等于0", "请调整D"),
          fails("@set 206 0", "D不能小于等于0", "请调整D"),
          fails("@set 203 400", "d不能小于等于0", "请调整d"), passes("@set 206 200"),
          fails("@set 205 0", "H不能小于等于0", "请调整H"), passes("@set 205 120"),
          fails("@set 207 -1", "P不能小于等于0", "请调整P"), passes("@set 207 480"),
          fails("@set 206 400", "d不能大于等于D", "请调整D或d"), passes("@set 206 399.99")}});
}

TEST_F(HelicoidModules, ConePlateShowsTheFirstFailingTest) {
    // Edits: 203 N, 210 d, 206 D1, 208 D2, 207 P. The advice of D2 and D1 names D and d; the odd count
    // names n.
    run({"YRMI04",
         kLinesAndOK,
         {passes(""),
          fails("@set 208 0", "D2不能小于等于0", "请调整D"),
          fails("@set 206 0", "D2不能小于等于0", "请调整D"),
          fails("@set 208 840", "D1不能小于等于0", "请调整d"),
          passes("@set 206 360"),
          fails("@set 207 0", "P不能小于等于0", "请调整P"),
          passes("@set 207 600"),
          fails("@set 210 0", "d不能小于等于0", "请调整d"),
          passes("@set 210 200"),
          fails("@set 206 840", "D1不能大于等于D2", "请调整D或d"),
          passes("@set 206 360"),
          fails("@set 210 360", "d不能大于等于D1", "请调整D或d"),
          passes("@set 210 200"),
          fails("@set 203 1001", "n不能为奇数", "请调整n"),
          fails("@set 203 1002", "N应该小于等于1000", "请调整N"),
          passes("@set 203 1000"),
          passes("@set 203 0"),
          passes("@set 203 -4"),
          fails("@set 203 -3", "n不能为奇数", "请调整n"),
          passes("@set 203 12")}});
}

// CDlgMi04 reads its values back in the order name, D2, N, P, D1, d: while N does not hold an integer, the
// reading stops there and a change of d is not seen until N reads again.
TEST_F(HelicoidModules, ConePlateReadsNBeforeTheShaft) {
    run({"YRMI04",
         kLinesAndOK,
         {passes("@set 203 x"), passes("@set 210 0"), fails("@set 203 12", "d不能小于等于0", "请调整d")}});
}

TEST_F(HelicoidModules, SquareShaftPlateShowsTheFirstFailingTest) {
    // Edits: 203 N, 211 A, 210 D, 207 P. A is too big from 1.5 A = D on.
    run({"YRMI06",
         kLinesAndOK,
         {passes(""), fails("@set 210 0", "D不能小于等于0", "请调整D"),
          fails("@set 211 0", "D不能小于等于0", "请调整D"),
          fails("@set 210 320", "A不能小于等于0", "请调整A"), passes("@set 211 200"),
          fails("@set 210 300", "A太大", "请调整A或D"), passes("@set 210 300.01"),
          fails("@set 207 0", "P不能小于等于0", "请调整P"), passes("@set 207 400"),
          fails("@set 203 6", "N应该为4的倍数", "请调整N"),
          fails("@set 203 1002", "N应该为4的倍数", "请调整N"),
          fails("@set 203 1004", "N应该小于等于1000", "请调整N"), passes("@set 203 0"), passes("@set 203 -8"),
          passes("@set 203 1000")}});
}

// Each dialog reads its fields back in its members' order, and the reading stops at a field that does not
// hold a number. So while one field holds "x", a refused value is seen in a field read before it and not in
// one read after it.
TEST_F(HelicoidModules, EachDialogReadsItsFieldsBackInItsMembersOrder) {
    struct Field {
        int edit;
        std::string refused;  // a value its tests refuse
        std::string value;    // its default
    };
    struct Order {
        std::string command;
        std::string passing;      // line 1 while every test passes
        std::vector<Field> read;  // in the order the dialog reads them
    };
    const std::string notes = "  N为等分数，N1为筋板数和";
    const Order orders[] = {
        {"RUMI.YRMI01", "", {{204, "0", "320"}, {207, "0", "120"}, {202, "0", "340"}}},
        {"YRMI02", "", {{202, "0", "400"}, {203, "0", "100"}, {205, "0", "300"}, {204, "0", "100"}}},
        {"YRMI03", "", {{205, "0", "120"}, {203, "0", "400"}, {207, "0", "480"}, {206, "0", "200"}}},
        {"YRMI04",
         "",
         {{208, "0", "840"}, {203, "1", "12"}, {207, "0", "600"}, {206, "0", "360"}, {210, "0", "200"}}},
        {"YRMI05",
         notes,
         {{215, "0", "4080"}, {214, "0", "2040"}, {207, "0", "7200"}, {203, "1", "24"}, {204, "2", "11"}}},
        {"YRMI06", "", {{211, "0", "80"}, {210, "0", "320"}, {203, "1", "24"}, {207, "0", "400"}}},
    };
    for (const Order& order : orders) {
        for (std::size_t stop = 0; stop < order.read.size(); ++stop) {
            const std::string stopAt = "@set " + std::to_string(order.read[stop].edit) + " ";
            SCOPED_TRACE(stopAt + "x");
            std::vector<Step> steps{{stopAt + "x", {quoted(217, order.passing)}}};
            for (std::size_t other = 0; other < order.read.size(); ++other) {
                if (other == stop) continue;
                const Field& field = order.read[other];
                const std::string set = "@set " + std::to_string(field.edit) + " ";
                steps.push_back(
                    {set + field.refused, {quoted(217, other < stop ? "警告！" : order.passing)}});
                steps.push_back({set + field.value, {quoted(217, order.passing)}});
            }
            run({order.command, "@show 217", steps});
        }
    }
}

// The forming fixture: the notes stand in the lines whenever no warning does; a failure disables the
// preliminary calculation (216) and OK, a pass enables the calculation only, and only the calculation
// enables OK.
const std::string kFixtureShow = "@show 216 217 218 219 OK";

Step notes(std::string action, bool ok) {
    return {std::move(action),
            {button("216", "初步计算", true), quoted(217, "  N为等分数，N1为筋板数和"),
             quoted(218, "H为中心筋板高。在初步计算"), quoted(219, "后可根据情况进行调整"),
             button("OK", "确认", ok)}};
}
Step warns(std::string action, const std::string& problem, const std::string& advice) {
    return {std::move(action),
            {button("216", "初步计算", false), quoted(217, "警告！"), quoted(218, problem),
             quoted(219, advice), button("OK", "确认", false)}};
}

TEST_F(HelicoidModules, FixtureShowsTheFirstFailingTestBetweenItsNotes) {
    // Edits: 203 N, 215 D, 214 d, 207 P, 204 N1, 205 H.
    run({"YRMI05",
         kFixtureShow,
         {notes("", false),
          warns("@set 215 0", "D不能小于等于0", "请调整D"),
          warns("@set 214 0", "D不能小于等于0", "请调整D"),
          warns("@set 215 2040", "d不能小于等于0", "请调整d"),
          warns("@set 214 2040", "d不能大于等于D", "请调整d或D"),
          notes("@set 214 2039", false),
          warns("@set 207 0", "P不能小于等于0", "请调整P"),
          notes("@set 207 7200", false),
          warns("@set 203 1001", "N应该为偶数", "请调整N"),
          warns("@set 203 1002", "N应该小于等于1000", "请调整N"),
          warns("@set 204 1001", "N1应该小于等于1000", "请调整N1"),
          warns("@set 204 11", "N应该小于等于1000", "请调整N"),
          notes("@set 203 0", false),
          warns("@set 204 1", "N1应该为奇数", "请调整N1"),
          notes("@set 204 3", false),
          warns("@set 204 1002", "N1应该为奇数", "请调整N1"),
          warns("@set 204 -1", "N1应该为奇数", "请调整N1"),
          notes("@set 204 11", false),
          notes("@set 205 0", false),
          notes("@set 205 -5", false)}});
}

TEST_F(HelicoidModules, FixtureOKWaitsForThePreliminaryCalculation) {
    run({"YRMI05",
         kFixtureShow,
         {notes("", false), notes("@click 216", true), notes("@set 215 4000", true),
          warns("@set 215 0", "D不能小于等于0", "请调整D"), notes("@set 215 4080", false),
          notes("@check 231", false), notes("@click 216", true), notes("@check 230", true)}});
}

TEST_F(HelicoidModules, FixtureCalculationShowsItsNineResultsWhateverTheInputs) {
    const std::string show = "@show 221 222 229 223 225 226 227 228 224";
    const std::vector<std::string> results{
        quoted(221, "160.02"),  quoted(222, "239.98"),  quoted(229, "1014.43"),
        quoted(223, "393.08"),  quoted(225, "605.98"),  quoted(226, "11.98"),
        quoted(227, "1883.17"), quoted(228, "2393.17"), quoted(224, "2903.17")};
    const std::vector<std::string> empty{quoted(221, ""), quoted(222, ""), quoted(229, ""),
                                         quoted(223, ""), quoted(225, ""), quoted(226, ""),
                                         quoted(227, ""), quoted(228, ""), quoted(224, "")};
    run({"YRMI05",
         show,
         {{"", empty},
          {"@click 216", results},
          {"@set 215 0", results},
          {"@set 215 9000", results},
          {"@set 205 x", results},
          {"@click 216", results}}});
}

// The tank stair: the picture, the design angle's label and edit, the calculated angle's label, OK.
const std::string kStairShow = "@show 212 226 205 227 OK";

Step stair(std::string action, int picture, const std::string& angleLabel, const std::string& angle,
           const std::string& otherLabel, bool ok) {
    return {std::move(action),
            {quoted(212, "#" + std::to_string(picture)), quoted(226, angleLabel), quoted(205, angle),
             quoted(227, otherLabel), button("OK", "确 定", ok)}};
}

TEST_F(HelicoidModules, StairOKWaitsForTheCalculationAfterEveryActivationChange) {
    run({"YRGA01",
         kStairShow,
         {stair("", 201, "α=", "45", "α=", false), stair("@click 200", 202, "α=", "45", "β=", true),
          stair("@type 203 1", 201, "α=", "45", "β=", true),
          stair("@deactivate", 201, "α=", "45", "β=", false),
          stair("@click 200", 202, "α=", "45", "β=", true), stair("@activate", 202, "α=", "45", "β=", false),
          stair("@click 200", 202, "α=", "45", "β=", true)}});
}

TEST_F(HelicoidModules, StairModeSwitchEmptiesTheAngleAndWaitsForTheCalculation) {
    run({"YRGA01",
         kStairShow,
         {stair("@click 200", 202, "α=", "45", "β=", true), stair("@check 202", 201, "β=", "", "β=", false),
          stair("@set 205 80", 201, "β=", "80", "β=", false),
          stair("@click 200", 202, "β=", "80", "α=", true),
          // The radio already selected: the angle is emptied all the same.
          stair("@check 202", 201, "β=", "", "α=", false),
          // The emptied angle does not read: the calculation tells so, and still shows and enables OK.
          stair("@click 200", 202, "β=", "", "α=", true),
          // OK's own reading tells so too: the message box takes the activation away, and OK stays disabled.
          stair("@click OK", 202, "β=", "", "α=", false), stair("@set 205 30", 201, "β=", "30", "α=", false),
          stair("@click 200", 202, "β=", "30", "α=", true), stair("@check 201", 201, "α=", "", "α=", false),
          stair("@set 205 45", 201, "α=", "45", "α=", false),
          stair("@click 200", 202, "α=", "45", "β=", true)}});
}

TEST_F(HelicoidModules, StairCalculationShowsItsNineteenTextsWhateverTheInputs) {
    const std::string show =
        "@show 259 263 206 209 208 210 211 216 266 213 217 250 254 268 251 255 258 272 270";
    const std::vector<std::string> results{
        quoted(259, "300.00"),   quoted(263, "49"),       quoted(206, "73.79"),  quoted(209, "43.11"),
        quoted(208, "17394.83"), quoted(210, "424.26"),   quoted(211, "353.55"), quoted(216, "180.00"),
        quoted(266, "180.00"),   quoted(213, "17996.54"), quoted(217, "438.94"), quoted(250, "365.98"),
        quoted(254, "192.25"),   quoted(268, "168.53"),   quoted(251, "650.00"), quoted(255, "254.56"),
        quoted(258, "-3.54"),    quoted(272, "13.55"),    quoted(270, "246.00")};
    std::vector<std::string> empty;
    for (const std::string& result : results) empty.push_back(result.substr(0, result.find(' ')) + " \"\"");
    run({"YRGA01",
         show,
         {{"", empty},
          {"@click 200", results},
          {"@set 204 0", results},
          {"@set 203 1", results},
          {"@click 200", results},
          {"@check 202", results},
          {"@click 200", results}}});
}

// Each command, accepted, delivers its fixed key whatever its name field holds; cancelled, nothing.
TEST_F(HelicoidModules, EveryCommandDeliversItsFixedKey) {
    struct Delivery {
        std::vector<std::string> lines;
        std::string key;  // empty: nothing is delivered
    };
    const Delivery deliveries[] = {
        {{"RUMI.YRMI01", "@set 201 other", "@click OK"}, "MI01"},
        {{"YRMI02", "@set 201 other", "@click OK"}, "MI02"},
        {{"YRMI03", "@set 201 other", "@click OK"}, "MI03"},
        {{"YRMI04", "@set 201 other", "@click OK"}, "MI04"},
        {{"YRMI05", "@set 201 other", "@click 216", "@click OK"}, "MI05"},
        {{"YRMI05", "@click 216", "@check 231", "@click OK"}, "MI05A"},
        {{"YRMI05", "@check 231", "@check 230", "@click 216", "@click OK"}, "MI05"},
        {{"YRMI06", "@set 201 other", "@click OK"}, "MI06"},
        {{"YRGA01", "@set 219 other", "@click 200", "@click OK"}, "GA01"},
        {{"YRMI02", "@click CANCEL"}, ""},
        {{"YRMI05", "@click 216", "@check 231", "@click CANCEL"}, ""},
        {{"YRGA01", "@click 200", "@close"}, ""},
        // A refused OK leaves the dialog open; Cancel then delivers nothing.
        {{"YRMI03", "@set 203 \"\"", "@click OK", "@click CANCEL"}, ""},
    };
    for (const Delivery& delivery : deliveries) {
        fs::remove_all(folder / "Rumo" / "Result");
        fs::create_directories(folder / "Rumo" / "Result");
        const std::string transcript = session(delivery.lines);
        std::vector<std::string> delivered;
        for (const auto& entry : fs::directory_iterator(folder / "Rumo" / "Result")) {
            delivered.push_back(entry.path().filename().string());
        }
        std::sort(delivered.begin(), delivered.end());
        const std::vector<std::string> expected =
            delivery.key.empty() ? std::vector<std::string>{}
                                 : std::vector<std::string>{delivery.key + ".DWG", delivery.key + ".TXT"};
        EXPECT_EQ(delivered, expected) << delivery.lines[0] << "\n" << transcript;
    }
}

}  // namespace
