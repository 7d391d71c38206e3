/*
 * Loads the plug-in into a host session of its own, then measures the labels of the module that
 * holds its entry point.
 */
#include "ModuleLabels.h"

#include <gtest/gtest.h>

#include "cad/win.h"
#include "support/HostSession.h"

namespace cadui::testing {

void expectModuleLabelsFit(const std::string& modulePath, const std::vector<LabelTexts>& written) {
    cadhost::testing::HostSession session;
    std::string error;
    const cadhost::Module* module = session.host().modules().load(modulePath, error);
    // ASSERT_NE returns from the function on failure, so a null module is never measured.
    ASSERT_NE(module, nullptr) << error;
    expectLabelsFit(cadModuleOfAddress(reinterpret_cast<const void*>(module->entry)), written);
}

}  // namespace cadui::testing
