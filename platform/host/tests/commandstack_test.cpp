/*
 * Checks the command stack: which group's command a bare or group-qualified name finds, refusal of
 * duplicates, lookup by local name, transparent commands at a prompt, and how an unknown command
 * ends a script.
 */
#include <gtest/gtest.h>

#include "support/HostSession.h"

namespace cadhost {
namespace {

// Set by the two command functions so that a test can tell which of them ran.
int ran = 0;
void first() { ran = 1; }
void second() { ran = 2; }

TEST(CommandStack, NameAddedByTwoGroupsRunsTheGroupAddedLast) {
    testing::HostSession session;
    CommandStack& stack = session.host().commandStack();
    ASSERT_EQ(stack.addCommand("ALPHA", "SAME", "SAME", ACRX_CMD_TRANSPARENT, first, nullptr, -1, nullptr, nullptr),
              Acad::eOk);
    ASSERT_EQ(stack.addCommand("BETA", "SAME", "SAME", ACRX_CMD_TRANSPARENT, second, nullptr, -1, nullptr, nullptr),
              Acad::eOk);

    // Lookups ignore case, and a GROUP.NAME prefix picks that group's command even when another
    // group's command shadows it.
    EXPECT_EQ(stack.lookup("same")->group, "BETA");
    EXPECT_EQ(stack.lookup("ALPHA.SAME")->group, "ALPHA");
    EXPECT_EQ(stack.lookup("beta.same")->group, "BETA");
    EXPECT_EQ(stack.lookup("GAMMA.SAME"), nullptr);

    // Removing BETA's command leaves ALPHA's to run.
    EXPECT_EQ(stack.removeCmd("BETA", "SAME"), Acad::eOk);
    EXPECT_EQ(stack.lookup("SAME")->group, "ALPHA");
    // A second removal finds nothing, since BETA held the name only once.
    EXPECT_EQ(stack.removeCmd("BETA", "SAME"), Acad::eKeyNotFound);
}

TEST(CommandStack, DuplicateInOneGroupIsRefusedAndLocalNamesAreFound) {
    testing::HostSession session;
    CommandStack& stack = session.host().commandStack();
    ASSERT_EQ(stack.addCommand("G", "GLOBAL", "LOKAL", 0, first, nullptr, -1, nullptr, nullptr), Acad::eOk);
    // The same global name in a different case counts as a duplicate within one group.
    EXPECT_EQ(stack.addCommand("G", "global", "OTHER", 0, second, nullptr, -1, nullptr, nullptr),
              Acad::eDuplicateKey);
    EXPECT_EQ(stack.lookup("lokal")->globalName, "GLOBAL");
    // list filters by group name regardless of case.
    EXPECT_EQ(stack.list("g").size(), 1u);
    EXPECT_EQ(stack.removeGroup("G"), Acad::eOk);
    EXPECT_TRUE(stack.list().empty());
}

TEST(CommandStack, CommandLineRunsTheCommandAndGroupNameSelects) {
    testing::HostSession session({"SAME", "ALPHA.SAME"});
    CommandStack& stack = session.host().commandStack();
    stack.addCommand("ALPHA", "SAME", "SAME", 0, first, nullptr, -1, nullptr, nullptr);
    stack.addCommand("BETA", "SAME", "SAME", 0, second, nullptr, -1, nullptr, nullptr);
    std::vector<int> seen;
    ran = 0;
    session.host().executeLine("SAME");
    seen.push_back(ran);
    session.host().executeLine("ALPHA.SAME");
    seen.push_back(ran);
    // The bare name ran BETA's function (2) and the qualified name ran ALPHA's (1).
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
}

TEST(CommandStack, TransparentCommandRunsInsideAnotherCommandsPrompt) {
    testing::HostSession session({"'SAME", "1,2"});
    session.host().commandStack().addCommand("ALPHA", "SAME", "SAME", ACRX_CMD_TRANSPARENT, first, nullptr, -1,
                                             nullptr, nullptr);
    ran = 0;
    ads_point point;
    // The leading quote runs SAME while the point prompt is waiting, and the prompt then reads
    // "1,2" as its answer.
    EXPECT_EQ(acedGetPoint(nullptr, "Point: ", point), RTNORM);
    EXPECT_EQ(ran, 1);
    EXPECT_DOUBLE_EQ(point[1], 2.0);
}

TEST(CommandStack, UnknownCommandIsReportedAndStopsTheScript) {
    testing::HostSession session({"NOSUCH", "NEW"});
    // run returns 1 after the unknown command and NEW is never read, so one document stays open.
    EXPECT_EQ(session.run(), 1);
    EXPECT_EQ(session.transcript(), "Command: NOSUCH\nUnknown command \"NOSUCH\".\n");
    EXPECT_EQ(session.host().documents().documentCount(), 1);
}

}  // namespace
}  // namespace cadhost
