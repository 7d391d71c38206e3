// RUVO6: the computing module. Its commands compute their parts, draw them on the module's layers, write
// their reports and save the drawing; its tools stay open beside the drawing.
#include "ComputingCommands.h"
#include "Fe04Dialog.h"
#include "ZbhqDialog.h"
#include "HostCalls.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

namespace {

// What the module's code asks of the host goes to the host from the moment the module is loaded.
struct HostCallsAtLoad {
    HostCallsAtLoad() { vo6::InstallHostCalls(); }
} hostCallsAtLoad;

}  // namespace

class CVO6App : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CVO6App)

// The module's tables in its own order.
ARX_COMMAND_ENTRY(RUVO6, YRMI01, YRMI01, ACRX_CMD_TRANSPARENT, YRMI01);
ARX_COMMAND_ENTRY(RUVO6, YRFE04, YRFE04, ACRX_CMD_TRANSPARENT, YRFE04);
ARX_COMMAND_ENTRY(RUVO6, YRZBHQ, YRZBHQ, ACRX_CMD_TRANSPARENT, YRZBHQ);
ARX_COMMAND_ENTRY(RUVO6, YRHEB04, YRHEB04, ACRX_CMD_TRANSPARENT, YRHEB04);
ARX_COMMAND_ENTRY(RUVO6, YRHEA04, YRHEA04, ACRX_CMD_TRANSPARENT, YRHEA04);

// The lofting-point tool's functions: their codes 0 to 3 are their places here.
ARX_LISP_ENTRY(markscall, markscall, 0);
ARX_LISP_ENTRY(marksc, marksc, 0);
ARX_LISP_ENTRY(getpickpt, getpickpt, 0);
ARX_LISP_ENTRY(getvot, getvot, 0);
