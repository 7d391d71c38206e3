// The main dialog of a calculator program under test: the program's own dialog class and resources, run
// modally by a test presenter that acts as a person would (the script driver's actions). Each program's
// test file defines its Traits and instantiates the shell's tests (shell_tests.h) with them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "CalcDialog.h"
#include "TestPresenter.h"
#include "cad/resource.h"
#include "cadui/image.h"
#include "cases.h"

namespace calc::testing {

using cadui::Actions;

// A type with values its checks reject, and the pair the note lines then show.
struct Failing {
    int type;
    std::vector<double> values;
    const char* message;
    const char* advice;
};

template <class Traits>
class ProgramTest : public ::testing::Test {
protected:
    using Dialog = typename Traits::Dialog;

    void SetUp() override { AfxSetResourceHandle(AfxGetApp()->m_hInstance); }
    void TearDown() override {
        std::vector<std::string> left;
        for (HWND window : cadui::topLevelWindows()) left.push_back(window->text);
        EXPECT_TRUE(left.empty()) << "windows left open: " << ::testing::PrintToString(left);
        for (HWND window : cadui::topLevelWindows()) cadui::destroyWindow(window);
        AfxSetResourceHandle(nullptr);
    }

    // Runs the main dialog with the steps acting on it; Cancel closes it afterwards when they leave it open.
    INT_PTR run(const std::function<void(Actions&, Dialog&)>& steps) {
        Dialog dialog;
        presenter.onModal([&](Actions& a) {
            steps(a, dialog);
            if (a.alive() && !a.dialog()->dialog->ended) a.click(IDCANCEL);
        });
        return dialog.DoModal();
    }

    static int editOf(int row) { return kRowEditIds[row - 1]; }
    static int labelOf(int row) { return kRowLabelIds[row - 1]; }

    static std::string text(Actions& a, int id) {
        return cadui::windowText(cadui::findControl(a.dialog(), id));
    }
    static bool enabled(Actions& a, int id) { return cadui::findControl(a.dialog(), id)->enabled; }

    // The picture the dialog shows, and a picture of the program's resources.
    static const cadui::res::Picture* shown(Actions& a) {
        HBITMAP bitmap = cadui::findControl(a.dialog(), IDC_PICTURE)->bitmap;
        return bitmap != nullptr ? bitmap->picture : nullptr;
    }
    static const cadui::res::Picture* picture(int id) {
        const CadResource* found = cadFindResource(AfxGetApp()->m_hInstance, RT_BITMAP, id);
        return found != nullptr ? static_cast<const cadui::res::Picture*>(found->data) : nullptr;
    }
    static const Program& program() { return programOf<Dialog>(); }

    static std::string number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.15g", value);
        return text;
    }
    // The first case of a type with the most rows, and of one with the fewest.
    static const Case& widest() {
        return *std::max_element(Traits::cases().begin(), Traits::cases().end(), fewerRows);
    }
    static const Case& narrowest() {
        return *std::min_element(Traits::cases().begin(), Traits::cases().end(), fewerRows);
    }
    static bool fewerRows(const Case& a, const Case& b) { return a.values.size() < b.values.size(); }

    // Chooses a type and enters its values, row after row, as a person pastes them.
    static void enter(Actions& a, int type, const std::vector<double>& values) {
        a.select(IDC_SOLIDTYPE, type);
        for (std::size_t row = 1; row <= values.size(); ++row)
            a.set(editOf(static_cast<int>(row)), number(values[row - 1]));
    }
    static std::vector<std::string> notesAfterPass() {
        const auto& lines = programOf<Dialog>().notesAfterPass;
        return {lines[0], lines[1], lines[2], lines[3]};
    }
    // The four note lines.
    static std::vector<std::string> notes(Actions& a) {
        return {text(a, IDC_NOTE1), text(a, IDC_NOTE2), text(a, IDC_NOTE3), text(a, IDC_NOTE4)};
    }

    cadui::testing::TestPresenter presenter;
};

}  // namespace calc::testing
