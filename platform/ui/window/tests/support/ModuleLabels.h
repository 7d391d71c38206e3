// The labels of a plug-in's dialogs measured as in Labels.h, the plug-in loaded into a host of the test's
// own.
#pragma once

#include <string>
#include <vector>

#include "Labels.h"

namespace cadui::testing {

void expectModuleLabelsFit(const std::string& modulePath, const std::vector<LabelTexts>& written);

}  // namespace cadui::testing
