// RUHEWA4: the folded-plate and tower-base module. Each command shows its part's parameter dialog with the
// command's key and default dimensions and, once the dialog is accepted, delivers the prepared result.
#include "HedDialogs.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"
#include "framework/PreparedResultCommand.h"

namespace {

void YRHED01() {
    RunKeyedCommand<CHed01>(FlagClearedBy::Command, "HED01",
                            [](CHed01& d) { d.m_A = 30, d.m_B = 20, d.m_C = 40, d.m_D = 25, d.m_H = 60; });
}
void YRHED02() {
    RunKeyedCommand<CHed02>(FlagClearedBy::Command, "HED02", [](CHed02& d) {
        d.m_A = 20000, d.m_E = 11000, d.m_H1 = 6500, d.m_H2 = 13000, d.m_H3 = 20000;
    });
}

}  // namespace

class CHEWA4App : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CHEWA4App)

ARX_COMMAND_ENTRY(RUHEWA4, YRHED02, YRHED02, ACRX_CMD_TRANSPARENT, YRHED02);
ARX_COMMAND_ENTRY(RUHEWA4, YRHED01, YRHED01, ACRX_CMD_TRANSPARENT, YRHED01);
