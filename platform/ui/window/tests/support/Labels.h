// The labels of a module's dialogs as the windows draw them: in the face and size the windows use, every text
// label shows its whole text in its box, the template's own text and the longest texts the dialogs write into
// it while they run (a label too narrow for "h =" wraps, and its box shows "h"), and every glyph of it whole
// (a box that cut the tops off "不" and "于" would show "小" and "亍").
#pragma once

#include <string>
#include <vector>

#include "cad/win.h"

namespace cadui::testing {

// Texts the code writes into one label of some of the module's templates: warning lines, notes, results.
struct LabelTexts {
    std::vector<int> templates;
    int label;
    std::vector<std::string> texts;
};

// Measures every text label of every dialog template the module registers, and the written texts in the
// labels they name (a template or label of the table that the module lacks fails the test too).
void expectLabelsFit(HINSTANCE module, const std::vector<LabelTexts>& written);

}  // namespace cadui::testing
