// The window tests run on a display of their own; they are skipped only when that display cannot start.
#include <gtest/gtest.h>

#include <iostream>

#include "Desktop.h"
#include "caduiwindow/screen.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    cadui::testing::VirtualDisplay display;
    std::string why;
    if (!display.start(why)) {
        std::cout << "skipped: " << why << "\n";
        return 77;
    }
    if (!cadui::screen::open("ui_window_tests", why)) {
        std::cerr << why << "\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
