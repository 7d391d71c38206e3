/*
 * Drives the zoom and freeze steps against a HostRecorder, which keeps every command the host is
 * sent and every alert raised. It checks the exact commands in order, and that a refused command
 * raises its alert without ending the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawingSteps.h"
#include "HostRecorder.h"

namespace vo6 {
namespace {

using test::HostRecorder;

CommandArgs Texts(std::initializer_list<const char*> texts) {
    CommandArgs args;
    for (const char* text : texts) args.emplace_back(std::string(text));
    return args;
}

TEST(DrawingSteps, ZoomsAndTheFreezeAsTheHostTakesThem) {
    HostRecorder host;
    ZoomTo(Zoom::Extents);
    ZoomTo(Zoom::ExtentsThenNineTenths);
    FreezeModelLayer();
    // ExtentsThenNineTenths sends two commands, so the three calls above give four.
    EXPECT_EQ(host.commands,
              (std::vector<CommandArgs>{Texts({"zoom", "e"}), Texts({"zoom", "e"}),
                                        Texts({"zoom", "s", "0.9x"}), Texts({"layer", "f", "RUSY", ""})}));
    EXPECT_TRUE(host.alerts.empty());
}

TEST(DrawingSteps, EveryRefusedStepIsToldAndTheNextOneStillRuns) {
    HostRecorder host;
    host.acceptCommands = false;
    ZoomTo(Zoom::ExtentsThenNineTenths);
    FreezeModelLayer();
    EXPECT_EQ(host.commands.size(), 3u);
    EXPECT_EQ(host.alerts, (std::vector<std::string>{"缩放失败", "缩放失败", "冻结RUSY层失败"}));
}

}  // namespace
}  // namespace vo6
