// RUBO: the tube-into-cone module. Each command shows its part's dialog and, once it is accepted, delivers
// the prepared result of the key in the dialog's name field.
#include "BoDialogs.h"
#include "framework/PreparedResultCommand.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

namespace {

void YRBO06() {
    RunNameFieldCommand<CDlgBO06>();
}
void YRBO08() {
    RunNameFieldCommand<CDlgBO08>();
}

}  // namespace

class CBOApp : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CBOApp)

ARX_COMMAND_ENTRY(RUBO, YRBO08, YRBO08, ACRX_CMD_TRANSPARENT, YRBO08);
ARX_COMMAND_ENTRY(RUBO, YRBO06, YRBO06, ACRX_CMD_TRANSPARENT, YRBO06);
