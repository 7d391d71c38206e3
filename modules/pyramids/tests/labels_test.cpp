// The pyramid and duct dialogs' labels as their windows draw them (see Labels.h): every template's, and in
// each dialog's warning lines every message and advice its checks can show.
#include <gtest/gtest.h>

#include <algorithm>

#include "HeaChecks.h"
#include "ModuleLabels.h"
#include "resource.h"

namespace {

using cadui::testing::LabelTexts;

// A dialog by its command's number, its template and its warning lines: the title, then what is wrong and
// what to do in the next two statics.
struct Dialog {
    int number;
    int templateId;
    int title;
};

constexpr Dialog kDialogs[] = {
    {1, IDD_HEA01, IDC_WARN1},  {2, IDD_HEA02, IDC_WARN1},  {3, IDD_HEA03, IDC_WARN1},
    {5, IDD_HEA05, IDC_WARN1},  {6, IDD_HEA06, IDC_WARN1},  {7, IDD_HEA07, IDC_WARN1},
    {8, IDD_HEA08, IDC_WARN1},  {9, IDD_HEA09, IDC_WARN1},  {10, IDD_HEA10, IDC_WARN1},
    {11, IDD_HEA11, IDC_WARN1}, {12, IDD_HEA12, IDC_WARN1}, {13, IDD_HEA13, IDC_WARN2},
    {14, IDD_HEA14, IDC_WARN1}, {15, IDD_HEA15, IDC_WARN1}, {16, IDD_HEA16, IDC_WARN1},
    {17, IDD_HEA17, IDC_WARN1}, {18, IDD_HEA18, IDC_WARN1}, {19, IDD_HEA19, IDC_WARN1},
    {20, IDD_HEA20, IDC_WARN1}, {21, IDD_HEA21, IDC_WARN1}, {22, IDD_HEA22, IDC_WARN1},
    {23, IDD_HEA23, IDC_WARN1}, {24, IDD_HEA24, IDC_WARN1}, {25, IDD_HEA25, IDC_WARN1},
};

// Every pair a dialog's handlers can write: their rules' and, where a whole-set test can fail with no rule
// of their own failing, their fallback.
std::vector<LabelTexts> warningsOf(const Dialog& dialog) {
    LabelTexts problems{{dialog.templateId}, dialog.title + 1, {}};
    LabelTexts advices{{dialog.templateId}, dialog.title + 2, {}};
    const auto add = [&](const fieldchecks::Pair& pair, bool writesAdvice) {
        problems.texts.push_back(pair.problem);
        if (writesAdvice) advices.texts.push_back(pair.advice);
    };
    for (const auto& handler : heaChecks(dialog.number).handlers) {
        if (!handler) continue;
        for (const fieldchecks::Rule& rule : handler->rules) {
            EXPECT_FALSE(rule.quoting)
                << "dialog " << dialog.number << ": a message worked out from the values";
            add(rule.pair, rule.writesAdvice);
        }
        if (handler->setFails) add(handler->fallback, true);
    }
    for (LabelTexts* lines : {&problems, &advices}) {
        std::ranges::sort(lines->texts);
        lines->texts.erase(std::ranges::unique(lines->texts).begin(), lines->texts.end());
    }
    return {{{dialog.templateId}, dialog.title, {fieldchecks::kWarnTitle}}, problems, advices};
}

TEST(PyramidLabels, EveryLabelShowsItsWholeText) {
    std::vector<LabelTexts> written;
    for (const Dialog& dialog : kDialogs) {
        for (LabelTexts& lines : warningsOf(dialog)) written.push_back(std::move(lines));
    }
    cadui::testing::expectModuleLabelsFit(RUHEWA1_MODULE, written);
}

}  // namespace
