// RUGA: the tank-stair module. Its one command shows the stair's dialog, which presets its own key and
// defaults, and once accepted delivers the prepared result "GA01": the name field is shown but never read.
#include "Ga01Dlg.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"
#include "framework/PreparedResultCommand.h"

namespace {

void YRGA01() {
    RunFixedKeyCommand<CGa01Dlg>("GA01");
}

}  // namespace

class CGAApp : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CGAApp)

ARX_COMMAND_ENTRY(RUGA, YRGA01, YRGA01, ACRX_CMD_TRANSPARENT, YRGA01);
