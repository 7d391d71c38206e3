// RUMI: the helicoid-plate module. Every command shows its part's parameter dialog, which presets its own
// key and defaults and, once accepted, delivers the prepared result of the command's fixed key: the name
// field is shown but never read.
#include "DlgMi01.h"
#include "DlgMi05.h"
#include "MiDialogs.h"
#include "cad/rxapp.h"
#include "framework/ModuleEntry.h"
#include "framework/PreparedResultCommand.h"

namespace {

void YRMI01() {
    RunFixedKeyCommand<CDlgMi01>("MI01");
}
void YRMI02() {
    RunFixedKeyCommand<CDlgMi02>("MI02");
}
void YRMI03() {
    RunFixedKeyCommand<CDlgMi03>("MI03");
}
void YRMI04() {
    RunFixedKeyCommand<CDlgMi04>("MI04");
}
// The ribs drawn apart are a result of their own.
void YRMI05() {
    RunPreparedResultCommand<CDlgMi05>(
        FlagClearedBy::Command, [](CDlgMi05&) {},
        [](CDlgMi05& dialog) { return CString(dialog.m_mode != 0 ? "MI05A" : "MI05"); });
}
void YRMI06() {
    RunFixedKeyCommand<CDlgMi06>("MI06");
}

}  // namespace

class CMIApp : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CMIApp)

ARX_COMMAND_ENTRY(RUMI, YRMI06, YRMI06, ACRX_CMD_TRANSPARENT, YRMI06);
ARX_COMMAND_ENTRY(RUMI, YRMI05, YRMI05, ACRX_CMD_TRANSPARENT, YRMI05);
ARX_COMMAND_ENTRY(RUMI, YRMI04, YRMI04, ACRX_CMD_TRANSPARENT, YRMI04);
ARX_COMMAND_ENTRY(RUMI, YRMI03, YRMI03, ACRX_CMD_TRANSPARENT, YRMI03);
ARX_COMMAND_ENTRY(RUMI, YRMI02, YRMI02, ACRX_CMD_TRANSPARENT, YRMI02);
ARX_COMMAND_ENTRY(RUMI, YRMI01, YRMI01, ACRX_CMD_TRANSPARENT, YRMI01);
