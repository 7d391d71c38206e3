// The label measurements run on a display of their own, which gives the windows' fonts; they are skipped
// only when that display cannot start.
#include "Desktop.h"

int main(int argc, char** argv) {
    return cadui::testing::runTestsOnVirtualDisplay(argc, argv, "labels_test");
}
