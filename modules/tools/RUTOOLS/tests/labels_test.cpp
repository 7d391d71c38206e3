// The dihedral-angle dialog's labels as its window draws them (see Labels.h); it writes into none of them.
#include <gtest/gtest.h>

#include "ModuleLabels.h"

namespace {

TEST(ToolLabels, EveryLabelShowsItsWholeText) {
    cadui::testing::expectModuleLabelsFit(RUTOOLS_MODULE, {});
}

}  // namespace
