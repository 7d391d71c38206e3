// RUNU: the spherical-tank leg module. Its command shows the part's dialog and, once it is accepted,
// delivers the prepared result of the key in the dialog's name field.
#include "framework/PreparedResultCommand.h"
#include "Nu04Dialog.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

namespace {

void YRNU04() {
    RunNameFieldCommand<CNu04>();
}

}  // namespace

class CNUApp : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CNUApp)

ARX_COMMAND_ENTRY(RUNU, YRNU04, YRNU04, ACRX_CMD_TRANSPARENT, YRNU04);
