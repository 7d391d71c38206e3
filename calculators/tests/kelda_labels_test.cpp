// KELDA's labels as its windows draw them (see program_labels.h).
#include "BlankDiameterDialog.h"
#include "program_labels.h"

namespace {

TEST(KeldaLabels, EveryLabelShowsItsWholeText) {
    calc::testing::expectProgramLabelsFit(calc::programOf<CBlankDiameterDialog>());
}

}  // namespace
