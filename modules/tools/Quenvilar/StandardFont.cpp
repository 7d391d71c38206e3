#include "StandardFont.h"

#include "WindowsVersion.h"
#include "cad/ads.h"

namespace {

// The classes of the systems that know the font only by its file.
bool knowsFontFileOnly(int windowsClass) {
    return windowsClass == 0 || windowsClass == 2 || windowsClass == 3;
}

void markXp() {
    resbuf* xp = acutBuildList(RTLB, RTSTR, "xp", RTLE, RTNONE);
    acedPutSym("sysisxp", xp);
    acutRelRb(xp);
}

}  // namespace

int page_initapp() {
    // Arguments a caller gives are not used.
    acedGetArgs();
    acedGetArgs();
    const char* font = "simsun.ttf";
    if (!knowsFontFileOnly(ClassifyWindowsVersion())) {
        markXp();
        font = "宋体";
    }
    // The empty answers keep the height, width factor and obliquing angle; the two "n" keep the text
    // neither backwards nor upside down.
    const int status = acedCommand(RTSTR, "-style", RTSTR, "STANDARD", RTSTR, font, RTSTR, "", RTSTR, "",
                                   RTSTR, "", RTSTR, "n", RTSTR, "n", RTNONE);
    if (status != RTNORM) acedAlert("操作失败");
    acedRetVoid();
    return 1;
}
