// RUVO2: the tube-on-frustum and elbow module. Each command shows its part's dialog and, once it is
// accepted, delivers the prepared result of the command's own key: the dimensions decide only whether OK is
// enabled, and the name field is not read.
#include "framework/PreparedResultCommand.h"
#include "Vo2Dialogs.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

namespace {

void YRBO07() {
    RunFixedKeyCommand<CDlgBo07>("BO07");
}
void YRBO09() {
    RunFixedKeyCommand<CDlgWtzc>("BO09");
}
void YRBO10() {
    RunFixedKeyCommand<CDlgBo10>("BO10");
}

}  // namespace

class CVO2App : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CVO2App)

ARX_COMMAND_ENTRY(RUVO2, YRBO10, YRBO10, ACRX_CMD_TRANSPARENT, YRBO10);
ARX_COMMAND_ENTRY(RUVO2, YRBO09, YRBO09, ACRX_CMD_TRANSPARENT, YRBO09);
ARX_COMMAND_ENTRY(RUVO2, YRBO07, YRBO07, ACRX_CMD_TRANSPARENT, YRBO07);
