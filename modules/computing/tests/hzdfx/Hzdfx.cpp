// HZDFX: a user's module standing in for the division lines' LISP function "hzdfx", which the lofting-point
// tool queues and the suite does not supply. It only says that it ran.
#include "cad/ads.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

namespace {

int hzdfx() {
    acutPrintf("hzdfx: the division lines\n");
    return acedRetVoid();
}

}  // namespace

class CHzdfxApp : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CHzdfxApp)

ARX_LISP_ENTRY(hzdfx, hzdfx, 0);
