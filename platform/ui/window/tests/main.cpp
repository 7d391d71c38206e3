// The window tests run on a display of their own; they are skipped only when that display cannot start.
#include "Desktop.h"

int main(int argc, char** argv) {
    return cadui::testing::runTestsOnVirtualDisplay(argc, argv, "ui_window_tests");
}
