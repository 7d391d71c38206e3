// A second module whose group adds a command name the first module's group adds too.
#include "cad/ads.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

namespace {
void TCOUNT() { acutPrintf("TCOUNT of TESTARX2 ran\n"); }
}  // namespace

class CTest2App : public AcRxArxApp {
public:
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override { return AcRxArxApp::On_kInitAppMsg(pkt); }
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override { return AcRxArxApp::On_kUnloadAppMsg(pkt); }
    void RegisterServerComponents() override {}
};

IMPLEMENT_ARX_ENTRYPOINT(CTest2App)

ARX_COMMAND_ENTRY(TESTARX2, TCOUNT, TCOUNT, ACRX_CMD_TRANSPARENT, TCOUNT);
