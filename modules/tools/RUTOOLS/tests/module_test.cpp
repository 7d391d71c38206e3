// RUTOOLS as the host loads it: its command, and its LISP functions with their codes in every drawing.
#include <gtest/gtest.h>

#include "support/HostSession.h"

namespace cadhost {
namespace {

const std::string kModule = std::string(STAGE_DIR) + "/RUTOOLS.arx";

TEST(ToolModule, RegistersItsCommandAndItsPickFunctionsBackwards) {
    testing::HostSession session;
    host().documents().newDocument();  // open before the module loads
    std::string error;
    ASSERT_NE(host().modules().load(kModule, error), nullptr) << error;
    host().documents().newDocument();  // opened after

    const std::vector<const Command*> commands = host().commandStack().list("RUTOOLS");
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0]->globalName, "YRLMJ");
    EXPECT_EQ(commands[0]->localName, "YRLMJ");
    EXPECT_EQ(commands[0]->flags, ACRX_CMD_TRANSPARENT);

    const std::map<std::string, int> expected{
        {"GETPICKLMJPT4", 0}, {"GETPICKLMJPT3", 1}, {"GETPICKLMJPT2", 2}, {"GETPICKLMJPT1", 3}};
    for (const auto& doc : host().documents().all()) {
        std::map<std::string, int> codes;
        for (const auto& [name, function] : doc->lispFunctions) codes[name] = function.code;
        EXPECT_EQ(codes, expected) << doc->docTitle();
    }
}

}  // namespace
}  // namespace cadhost
