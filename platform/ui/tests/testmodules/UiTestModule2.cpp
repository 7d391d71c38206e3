// UITEST2: a second module whose template 100 is another dialog than UITEST1's template 100, to show that
// each module's dialogs come from its own resources.
#include "cad/ads.h"
#include "cad/docman.h"
#include "cad/rxapp.h"
#include "cadhostui/hostui.h"
#include "cadui/dialog.h"
#include "framework/ModuleEntry.h"

namespace {

INT_PTR runTemplate(UINT templateId) {
    acDocManager->pushResourceHandle(moduleInstance());
    CDialog dialog(templateId, CWnd::FromHandle(adsw_acadMainWnd()));
    const INT_PTR result = dialog.DoModal();
    acDocManager->popResourceHandle();
    return result;
}

void TFIELDS() { acutPrintf("UITEST2 TFIELDS returned %d\n", static_cast<int>(runTemplate(100))); }

// Template 101 exists in UITEST1 only: it must not be found here.
void TONLYFIRST() { acutPrintf("TONLYFIRST returned %d\n", static_cast<int>(runTemplate(101))); }

}  // namespace

class CUiTest2App : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CUiTest2App)

ARX_COMMAND_ENTRY(UITEST2, TFIELDS, TFIELDS, ACRX_CMD_TRANSPARENT, TFIELDS);
ARX_COMMAND_ENTRY(UITEST2, TONLYFIRST, TONLYFIRST, ACRX_CMD_TRANSPARENT, TONLYFIRST);
