// KELMO's labels as its windows draw them (see program_labels.h).
#include "SurfaceAreaDialog.h"
#include "program_labels.h"

namespace {

TEST(KelmoLabels, EveryLabelShowsItsWholeText) {
    calc::testing::expectProgramLabelsFit(calc::programOf<CSurfaceAreaDialog>());
}

}  // namespace
