// The ellipse-arc calculator in the host: its checks at the boundaries of the head, its result, and its
// life as a modeless dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HostSession.h"

namespace cadhost {
namespace {

const std::string kModule = std::string(STAGE_DIR) + "/RUVO6.arx";

class EllipseArcDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.run({"LOAD " + kModule}), 0) << session.transcript();
        session.takeTranscript();
    }
    // The transcript of the lines.
    std::string run(const std::vector<std::string>& lines) {
        EXPECT_EQ(session.run(lines), 0) << session.transcript();
        return session.takeTranscript();
    }
    testing::HostSession session;
};

// What "@show 217 218 219 208" prints: the warning and a disabled button, or empty lines and the button
// enabled.
std::string shown(const std::string& problem, const std::string& advice) {
    if (problem.empty()) return "217 \"\"\n218 \"\"\n219 \"\"\n208 \"计 算\"\n";
    return "217 \"警告！\"\n218 \"" + problem + "\"\n219 \"" + advice + "\"\n208 \"计 算\" disabled\n";
}

TEST_F(EllipseArcDialog, ChecksEveryChangeAtTheBoundariesOfTheHead) {
    // D 200, H 50, Ly 100, Lz 44.72 to start with; each case changes one edit of a fresh dialog.
    const struct {
        const char* edit;
        const char* text;
        const char* problem;  // empty: the check passes
        const char* advice;
    } cases[] = {
        {"204", "0", "", ""},
        {"204", "100", "", ""},
        {"204", "-0.001", "Ly不能小于0", "请调整D"},
        {"204", "100.001", "Ly不能大于d/2", "请调整D"},
        {"205", "-100", "", ""},
        {"205", "100", "", ""},
        {"205", "-100.001", "Lz不能小于d/2", "请调整D"},
        {"205", "100.001", "Lz不能大于d/2", "请调整D"},
        {"202", "0", "D不能小于等于0", "请调整D"},
        {"202", "-5", "D不能小于等于0", "请调整D"},
        {"203", "0", "H不能小于等于0", "请调整H"},
        {"203", "1000", "", ""},
        // Another edit's change while an end lies beyond the head: the generic pair.
        {"202", "199.99", "有不正确的输入，", "请检查调整！"},
        {"202", "88", "有不正确的输入，", "请检查调整！"},
        {"203", "-1", "H不能小于等于0", "请调整H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        const std::string set = "@set " + std::string(c.edit) + " " + c.text;
        EXPECT_EQ(run({"YRFE04", set, "@show 217 218 219 208", "@close"}),
                  "Command: YRFE04\nCommand: " + set + "\nCommand: @show 217 218 219 208\n" +
                      shown(c.problem, c.advice) + "Command: @close\n");
    }
}

TEST_F(EllipseArcDialog, CalculatesWhatTheLastCheckPassedAndShowsTheResultInFull) {
    EXPECT_EQ(run({"YRFE04", "@show 201", "@click 208", "@show 201", "@set 205 -100", "@click 208",
                   "@show 201", "@set 204 101", "@show 208", "@set 204 100", "@set 203 100", "@set 205 0",
                   "@click 208", "@show 201"}),
              "Command: YRFE04\nCommand: @show 201\n201 \"75.963\"\n"
              "Command: @click 208\nCommand: @show 201\n201 \"75.9644169616312\"\n"
              "Command: @set 205 -100\nCommand: @click 208\nCommand: @show 201\n201 \"242.211205513692\"\n"
              "Command: @set 204 101\nCommand: @show 208\n208 \"计 算\" disabled\n"
              "Command: @set 204 100\nCommand: @set 203 100\nCommand: @set 205 0\nCommand: @click 208\n"
              "Command: @show 201\n201 \"157.07963267949\"\n");
}

// A head whose arc is longer than the largest double: the alert, and the result stays a number, so that the
// next change is checked as any other and the next calculation shows its length.
TEST_F(EllipseArcDialog, SaysWhenTheLengthPassesTheLargestDoubleAndGoesOn) {
    EXPECT_EQ(
        run({"YRFE04", "@set 202 1.7e308", "@set 203 1.7e308", "@set 205 -8.5e307", "@click 208", "@show 201",
             "@set 203 1", "@show 201 217 218 219 208", "@set 205 0", "@click 208", "@show 201"}),
        "Command: YRFE04\nCommand: @set 202 1.7e308\nCommand: @set 203 1.7e308\n"
        "Command: @set 205 -8.5e307\nCommand: @click 208\n[alert] 计算结果超出范围\n"
        "Command: @show 201\n201 \"75.963\"\nCommand: @set 203 1\nCommand: @show 201 217 218 219 208\n"
        "201 \"75.963\"\n" +
            shown("", "") + "Command: @set 205 0\nCommand: @click 208\nCommand: @show 201\n201 \"100\"\n");
}

TEST_F(EllipseArcDialog, LivesUntilClosedAndStartsAgainFromTheDefaults) {
    EXPECT_EQ(run({"YRFE04", "@set 202 300", "@click 208", "YRFE04", "@show 202 201", "@click CANCEL",
                   "YRFE04", "@show 202 203 204 205 201 208"}),
              "Command: YRFE04\nCommand: @set 202 300\nCommand: @click 208\nCommand: YRFE04\n"
              "Command: @show 202 201\n202 \"300\"\n201 \"56.3393615091128\"\nCommand: @click CANCEL\n"
              "Command: YRFE04\n"
              "Command: @show 202 203 204 205 201 208\n202 \"200\"\n203 \"50\"\n204 \"100\"\n205 \"44.72\"\n"
              "201 \"75.963\"\n208 \"计 算\"\n");
}

}  // namespace
}  // namespace cadhost
