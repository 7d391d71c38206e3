// The fixture of the framework's tests: the test program's own resources are current, a test presenter
// runs the dialogs, and no window may outlive a test.
#pragma once

#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "TestPresenter.h"
#include "cad/resource.h"
#include "cadui/window.h"

namespace cadui::testing {

inline HINSTANCE testProgram() { return cadModuleOfAddress(reinterpret_cast<const void*>(&testProgram)); }

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { AfxSetResourceHandle(testProgram()); }
    void TearDown() override {
        // Tests close what they open; a window left over would mean a dialog that never ended.
        std::vector<std::string> left;
        for (HWND window : topLevelWindows()) left.push_back(window->text);
        EXPECT_TRUE(left.empty()) << "windows left open: " << ::testing::PrintToString(left);
        for (HWND window : topLevelWindows()) destroyWindow(window);
        AfxSetResourceHandle(nullptr);
    }

    TestPresenter presenter;
};

}  // namespace cadui::testing
