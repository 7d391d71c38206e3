// RUHEWA1: the pyramid and rectangular-duct module. Every command shows its part's parameter dialog with
// the command's key and default dimensions and, once the dialog is accepted, delivers the prepared result.
#include "HeaDialogs.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"
#include "framework/PreparedResultCommand.h"

namespace {

// The dialog's constructor clears the accepted flag; the command gives it its key and defaults.
template <class Dialog, class Defaults>
void RunHea(const char* key, Defaults defaults) {
    // Every command goes through here, so the dialog type, the key and the defaults callable are
    // the only things that differ from one command to the next.
    RunKeyedCommand<Dialog>(FlagClearedBy::DialogConstructor, key, defaults);
}

void YRHEA01() {
    // Each defaults lambda assigns several members in one comma expression and runs on the dialog
    // object the command then shows.
    RunHea<CHea01>("HEA01", [](CHea01& d) {
        d.m_A = 40, d.m_B = 50, d.m_C = 25, d.m_D = 10, d.m_E = 20, d.m_F = 34.641;
    });
}
void YRHEA02() {
    RunHea<CHea02>("HEA02", [](CHea02& d) { d.m_A = 30, d.m_B = 40, d.m_C = 18, d.m_D = 12, d.m_H = 50; });
}
void YRHEA03() {
    // N = 8 lies inside the 3 to 100 range the dialog checks.
    RunHea<CHea03>("HEA03", [](CHea03& d) { d.m_H = 100, d.m_R = 50, d.m_N = 8; });
}
void YRHEA05() {
    RunHea<CHea05>("HEA05", [](CHea05& d) { d.m_A = 40, d.m_B = 50, d.m_C = 30, d.m_H = 80; });
}
void YRHEA06() {
    RunHea<CHea06>("HEA06", [](CHea06& d) { d.m_A = 40, d.m_B = 30, d.m_C = 20, d.m_D = 40, d.m_H = 80; });
}
void YRHEA07() {
    RunHea<CHea07>("HEA07", [](CHea07& d) { d.m_A = 80, d.m_B = 20, d.m_H = 50; });
}
void YRHEA08() {
    RunHea<CHea08>("HEA08", [](CHea08& d) { d.m_A = 80, d.m_B = 20, d.m_H = 50; });
}
void YRHEA09() {
    RunHea<CHea09>("HEA09", [](CHea09& d) { d.m_A = 80, d.m_B = 100, d.m_C = 20, d.m_D = 40, d.m_H = 60; });
}
void YRHEA10() {
    RunHea<CHea10>("HEA10", [](CHea10& d) {
        d.m_A = 80, d.m_B = 100, d.m_C = 35, d.m_D = 50, d.m_E = 25, d.m_F = 30, d.m_H = 60;
    });
}
void YRHEA11() {
    // H1 = 20 is above 0 and below H = 70, so the defaults pass the H1 check.
    RunHea<CHea11>("HEA11", [](CHea11& d) { d.m_A = 100, d.m_B = 40, d.m_H = 70, d.m_H1 = 20; });
}
void YRHEA12() {
    RunHea<CHea12>("HEA12", [](CHea12& d) { d.m_A = 100, d.m_B = 40, d.m_H = 70, d.m_H1 = 20; });
}
void YRHEA13() {
    RunHea<CHea13>("HEA13", [](CHea13& d) {
        d.m_A = 100, d.m_B = 120, d.m_C = 40, d.m_D = 50, d.m_H = 70, d.m_H1 = 20;
    });
}
void YRHEA14() {
    // H − H1 = 70 − 50 = 20, which lies between 0 and B = 40.
    RunHea<CHea14>("HEA14", [](CHea14& d) { d.m_A = 100, d.m_B = 40, d.m_H = 70, d.m_H1 = 50; });
}
void YRHEA15() {
    // 1.1 × B = 33, which is below both A = 100 and H = 90.
    RunHea<CHea15>("HEA15", [](CHea15& d) { d.m_A = 100, d.m_B = 30, d.m_H = 90; });
}
void YRHEA16() {
    // C starts negative, and the dialog accepts −60 from these defaults.
    RunHea<CHea16>("HEA16", [](CHea16& d) { d.m_A = 100, d.m_B = 30, d.m_C = -60, d.m_D = 70, d.m_H = 80; });
}
void YRHEA17() {
    // 1.1 × B = 33 is below A = 100 and H = 90, and neither C nor D is negative.
    RunHea<CHea17>("HEA17", [](CHea17& d) { d.m_A = 100, d.m_B = 30, d.m_C = 10, d.m_D = 110, d.m_H = 90; });
}
void YRHEA18() {
    RunHea<CHea18>("HEA18", [](CHea18& d) {
        d.m_A = 30, d.m_B = 60, d.m_C = 30, d.m_D = 20, d.m_H = 80, d.m_Fx = 10, d.m_Fy = 10;
    });
}
void YRHEA19() {
    RunHea<CHea19>("HEA19", [](CHea19& d) { d.m_A = 40, d.m_B = 60, d.m_beta = 15, d.m_H = 80; });
}
void YRHEA20() {
    RunHea<CHea20>("HEA20", [](CHea20& d) { d.m_A = 40, d.m_B = 60, d.m_beta = 15, d.m_H = 80; });
}
void YRHEA21() {
    // A + B = 82.37 + 1917.63 = 2000, which equals C, and D = 1900 does not exceed E = 2000.
    RunHea<CHea21>("HEA21", [](CHea21& d) {
        d.m_A = 82.37, d.m_B = 1917.63, d.m_C = 2000, d.m_D = 1900, d.m_E = 2000, d.m_H1 = 557.97,
        d.m_H = 1049.73;
    });
}
void YRHEA22() {
    // C = 275 exceeds half of B, which is 125. YRHEA23 starts from the same four values.
    RunHea<CHea22>("HEA22", [](CHea22& d) { d.m_A = 500, d.m_B = 250, d.m_C = 275, d.m_H = 600; });
}
void YRHEA23() {
    RunHea<CHea23>("HEA23", [](CHea23& d) { d.m_A = 500, d.m_B = 250, d.m_C = 275, d.m_H = 600; });
}
void YRHEA24() {
    // C = 400 exceeds half of B, which is 175.
    RunHea<CHea24>("HEA24", [](CHea24& d) { d.m_A = 1000, d.m_B = 350, d.m_C = 400, d.m_H = 600; });
}
void YRHEA25() {
    RunHea<CHea25>("HEA25", [](CHea25& d) {
        d.m_A = 46.82, d.m_B = 973.78, d.m_C = 1000, d.m_D = 928.66, d.m_E = 1000, d.m_F = 925.97,
        d.m_G = 1000, d.m_H1 = 316.17, d.m_H2 = 564.55;
    });
}

}  // namespace

class CHEWA1App : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

// IMPLEMENT_ARX_ENTRYPOINT ties the host's module entry point to CHEWA1App, so this class receives
// the load and unload messages.
IMPLEMENT_ARX_ENTRYPOINT(CHEWA1App)

ARX_COMMAND_ENTRY(RUHEWA1, YRHEA25, YRHEA25, ACRX_CMD_TRANSPARENT, YRHEA25);
// Like the line above, each entry registers one command in group RUHEWA1 under the same name as
// the function it calls. ACRX_CMD_TRANSPARENT lets the command start while another command is
// active.
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA24, YRHEA24, ACRX_CMD_TRANSPARENT, YRHEA24);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA23, YRHEA23, ACRX_CMD_TRANSPARENT, YRHEA23);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA22, YRHEA22, ACRX_CMD_TRANSPARENT, YRHEA22);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA21, YRHEA21, ACRX_CMD_TRANSPARENT, YRHEA21);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA20, YRHEA20, ACRX_CMD_TRANSPARENT, YRHEA20);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA19, YRHEA19, ACRX_CMD_TRANSPARENT, YRHEA19);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA18, YRHEA18, ACRX_CMD_TRANSPARENT, YRHEA18);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA17, YRHEA17, ACRX_CMD_TRANSPARENT, YRHEA17);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA16, YRHEA16, ACRX_CMD_TRANSPARENT, YRHEA16);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA15, YRHEA15, ACRX_CMD_TRANSPARENT, YRHEA15);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA14, YRHEA14, ACRX_CMD_TRANSPARENT, YRHEA14);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA13, YRHEA13, ACRX_CMD_TRANSPARENT, YRHEA13);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA12, YRHEA12, ACRX_CMD_TRANSPARENT, YRHEA12);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA11, YRHEA11, ACRX_CMD_TRANSPARENT, YRHEA11);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA10, YRHEA10, ACRX_CMD_TRANSPARENT, YRHEA10);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA09, YRHEA09, ACRX_CMD_TRANSPARENT, YRHEA09);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA08, YRHEA08, ACRX_CMD_TRANSPARENT, YRHEA08);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA07, YRHEA07, ACRX_CMD_TRANSPARENT, YRHEA07);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA06, YRHEA06, ACRX_CMD_TRANSPARENT, YRHEA06);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA05, YRHEA05, ACRX_CMD_TRANSPARENT, YRHEA05);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA03, YRHEA03, ACRX_CMD_TRANSPARENT, YRHEA03);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA02, YRHEA02, ACRX_CMD_TRANSPARENT, YRHEA02);
ARX_COMMAND_ENTRY(RUHEWA1, YRHEA01, YRHEA01, ACRX_CMD_TRANSPARENT, YRHEA01);
