// A calculator's labels as its windows draw them (see Labels.h): every template's, and the texts the main
// dialog writes into its labels, taken from the program's tables: each type's row labels, each check's
// message and advice in the first two note lines, and the notes written back once the checks pass.
#pragma once

#include <gtest/gtest.h>

#include "CalcDialog.h"
#include "Labels.h"
#include "cadui/afx.h"

namespace calc::testing {

inline void expectProgramLabelsFit(const Program& program) {
    std::vector<cadui::testing::LabelTexts> written;
    const auto add = [&](int label, const char* text) {
        written.push_back({{IDD_CALC_DIALOG}, label, {text}});
    };
    for (const SolidType& type : program.types) {
        for (std::size_t row = 0; row < type.labels.size(); ++row) add(kRowLabelIds[row], type.labels[row]);
        for (const Check& check : type.checks) {
            add(IDC_NOTE1, check.message);
            add(IDC_NOTE2, check.advice);
        }
    }
    const int notes[] = {IDC_NOTE1, IDC_NOTE2, IDC_NOTE3, IDC_NOTE4};
    for (std::size_t line = 0; line < 4; ++line) add(notes[line], program.notesAfterPass[line]);
    cadui::testing::expectLabelsFit(AfxGetApp()->m_hInstance, written);
}

}  // namespace calc::testing
