// RUHEWA2: the cone and transition module. Every command shows its part's parameter dialog with the
// command's key and default dimensions and, once the dialog is accepted, delivers the prepared result.
#include "HebDialogs.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"
#include "framework/PreparedResultCommand.h"

namespace {

// The command clears the accepted flag and gives the dialog its key, its dimensions and the blank division
// entry.
template <class Dialog, class Defaults>
void RunHeb(const char* key, Defaults defaults) {
    RunKeyedCommand<Dialog>(FlagClearedBy::Command, key, [&](Dialog& dialog) {
        defaults(dialog);
        dialog.m_divisionIndex = 0;
    });
}

void YRHEB01() {
    RunHeb<CHeb01>("HEB01", [](CHeb01& d) { d.m_R = 50, d.m_R1 = 20, d.m_H = 40; });
}
void YRHEB02() {
    RunHeb<CHeb02>("HEB02", [](CHeb02& d) { d.m_R = 50, d.m_R1 = 28, d.m_H = 40, d.m_X = 30, d.m_Y = 25; });
}
void YRHEB03() {
    RunHeb<CHeb03>("HEB03", [](CHeb03& d) { d.m_R = 50, d.m_R1 = 30, d.m_H = 40, d.m_L = 60; });
}
void YRHEB05() {
    RunHeb<CHeb05>("HEB05", [](CHeb05& d) { d.m_R = 10, d.m_A = 60, d.m_B = 40, d.m_H = 30; });
}
void YRHEB06() {
    RunHeb<CHeb06>("HEB06", [](CHeb06& d) { d.m_R = 10, d.m_A = 60, d.m_H = 40, d.m_H1 = 15; });
}
void YRHEB07() {
    RunHeb<CHeb07>("HEB07", [](CHeb07& d) { d.m_R = 10, d.m_A = 30, d.m_B = 20, d.m_H = 40; });
}
void YRHEB08() {
    RunHeb<CHeb08>("HEB08", [](CHeb08& d) { d.m_R = 25, d.m_A = 15, d.m_H = 40; });
}
void YRHEB09() {
    RunHeb<CHeb09>("HEB09", [](CHeb09& d) { d.m_R = 30, d.m_A = 15, d.m_H = 50, d.m_H1 = 45; });
}

}  // namespace

class CHEWA2App : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CHEWA2App)

ARX_COMMAND_ENTRY(RUHEWA2, YRHEB09, YRHEB09, ACRX_CMD_TRANSPARENT, YRHEB09);
ARX_COMMAND_ENTRY(RUHEWA2, YRHEB08, YRHEB08, ACRX_CMD_TRANSPARENT, YRHEB08);
ARX_COMMAND_ENTRY(RUHEWA2, YRHEB07, YRHEB07, ACRX_CMD_TRANSPARENT, YRHEB07);
ARX_COMMAND_ENTRY(RUHEWA2, YRHEB06, YRHEB06, ACRX_CMD_TRANSPARENT, YRHEB06);
ARX_COMMAND_ENTRY(RUHEWA2, YRHEB05, YRHEB05, ACRX_CMD_TRANSPARENT, YRHEB05);
ARX_COMMAND_ENTRY(RUHEWA2, YRHEB03, YRHEB03, ACRX_CMD_TRANSPARENT, YRHEB03);
ARX_COMMAND_ENTRY(RUHEWA2, YRHEB02, YRHEB02, ACRX_CMD_TRANSPARENT, YRHEB02);
ARX_COMMAND_ENTRY(RUHEWA2, YRHEB01, YRHEB01, ACRX_CMD_TRANSPARENT, YRHEB01);
