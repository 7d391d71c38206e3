// RUBO05: the equal-diameter multi-way pipe module. Its command shows the part's dialog and, once it is
// accepted, delivers the prepared result of the key in the dialog's name field.
#include "Bo05Dialog.h"
#include "framework/PreparedResultCommand.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

namespace {

void YRBO05() {
    RunNameFieldCommand<CBO05Dlg>();
}

}  // namespace

class CBO05App : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CBO05App)

ARX_COMMAND_ENTRY(RUBO05, YRBO05, YRBO05, ACRX_CMD_TRANSPARENT, YRBO05);
