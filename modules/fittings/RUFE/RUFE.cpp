// RUFE: the elliptical-head module. Each command shows its part's dialog and, once it is accepted, delivers
// the prepared result of the key in the dialog's name field.
#include "FeDialogs.h"
#include "framework/PreparedResultCommand.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

namespace {

void YRFE01() {
    RunNameFieldCommand<CFe01>();
}
void YRFE02() {
    RunNameFieldCommand<CFe02>();
}

}  // namespace

class CFEApp : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CFEApp)

ARX_COMMAND_ENTRY(RUFE, YRFE02, YRFE02, ACRX_CMD_TRANSPARENT, YRFE02);
ARX_COMMAND_ENTRY(RUFE, YRFE01, YRFE01, ACRX_CMD_TRANSPARENT, YRFE01);
