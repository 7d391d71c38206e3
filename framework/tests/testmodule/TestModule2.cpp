// A second module whose group adds a command name the first module's group adds too.
#include "cad/ads.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

namespace {
void TCOUNT() { acutPrintf("TCOUNT of TESTARX2 ran\n"); }
}  // namespace

class CTest2App : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CTest2App)

ARX_COMMAND_ENTRY(TESTARX2, TCOUNT, TCOUNT, ACRX_CMD_TRANSPARENT, TCOUNT);
