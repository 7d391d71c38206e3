// Quenvilar: gives the drawing's standard text style a Chinese font that suits the running Windows, once
// when the module is initialised and again whenever LISP calls page_initapp. It has no commands.
#include "StandardFont.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"

class CQuenvilApp : public AcRxArxApp {
public:
    // The style is set before the LISP function is defined in any drawing.
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override {
        const AcRx::AppRetCode result = AcRxArxApp::On_kInitAppMsg(pkt);
        page_initapp();
        return result;
    }
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override { return AcRxArxApp::On_kUnloadAppMsg(pkt); }
    void RegisterServerComponents() override {}
};

IMPLEMENT_ARX_ENTRYPOINT(CQuenvilApp)

ARX_LISP_ENTRY(page_initapp, page_initapp, 0);
