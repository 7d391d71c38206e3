// RUTOOLS: the tool module. Its command shows the dihedral-angle dialog, whose pick buttons have the
// module's LISP functions pick the points in the drawing.
#include "Lmj.h"
#include "cad/ads.h"
#include "cad/rxapp.h"
#include "framework/ModelessTool.h"
#include "framework/ModuleEntry.h"
#include "resource.h"

namespace {

// Shows the module's one dialog, made on first use from the module's own template.
void YRLMJ() {
    ShowTool(theLmjDialog, IDD_LMJ);
}

// Asks for point N and hands it to the dialog. Without a dialog there is nothing to fill, and nothing is
// asked; a cancelled pick leaves the dialog hidden until YRLMJ shows it again. No value goes back to LISP.
template <int N>
int getpicklmjpt() {
    static constexpr const char* kPrompts[4] = {
        "\n请选择第1点:", "\n请选择第2点:", "\n请选择第3点:", "\n请选择第4点:"};
    acedGetArgs();
    if (theLmjDialog == nullptr) return RTNORM;
    acedInitGet(RSG_NONULL, nullptr);
    ads_point point;
    // The prompt takes transparent commands: the dialog may have been closed meanwhile.
    if (acedGetPoint(nullptr, kPrompts[N - 1], point) == RTNORM && theLmjDialog != nullptr) {
        theLmjDialog->TakePickedPoint(N, point);
    }
    return RTNORM;
}

int getpicklmjpt1() {
    return getpicklmjpt<1>();
}
int getpicklmjpt2() {
    return getpicklmjpt<2>();
}
int getpicklmjpt3() {
    return getpicklmjpt<3>();
}
int getpicklmjpt4() {
    return getpicklmjpt<4>();
}

}  // namespace

class CTOOLSApp : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CTOOLSApp)

// The module's tables in its own order: the LISP functions run backwards, so getpicklmjpt4 has code 0.
ARX_COMMAND_ENTRY(RUTOOLS, YRLMJ, YRLMJ, ACRX_CMD_TRANSPARENT, YRLMJ);
ARX_LISP_ENTRY(getpicklmjpt4, getpicklmjpt4, 0);
ARX_LISP_ENTRY(getpicklmjpt3, getpicklmjpt3, 0);
ARX_LISP_ENTRY(getpicklmjpt2, getpicklmjpt2, 0);
ARX_LISP_ENTRY(getpicklmjpt1, getpicklmjpt1, 0);
