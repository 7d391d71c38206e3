// UITEST1: a module with dialogs for the framework's cadhost scripts. Its commands run the test dialogs as a
// prepared-result command runs its parameter dialog: the module's resources current, the host's main window
// as parent, the members printed afterwards.
#include "TestDialogs.h"
#include "cad/ads.h"
#include "cad/docman.h"
#include "cad/rxapp.h"
#include "cadhostui/hostui.h"
#include "cadwin/numbers.h"
#include "framework/ModuleEntry.h"

namespace {

// The module's resources are current for the length of a command.
struct ModuleResources {
    ModuleResources() { acDocManager->pushResourceHandle(moduleInstance()); }
    ~ModuleResources() { acDocManager->popResourceHandle(); }
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;
};

void TFIELDS() {
    const ModuleResources resources;
    CFieldsDialog dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.m_name = "HEA01";
    dialog.m_a = 12.5;
    dialog.m_n = 8;
    dialog.m_b = 100;
    const INT_PTR result = dialog.DoModal();
    acutPrintf("TFIELDS returned %d: name=%s a=%s n=%d b=%s division=%d row=%d option=%d type=%d\n",
               static_cast<int>(result), dialog.m_name.GetString(), cadwin::formatG15(dialog.m_a).c_str(),
               dialog.m_n, cadwin::formatG15(dialog.m_b).c_str(), dialog.m_division, dialog.m_row,
               dialog.m_option, dialog.m_fileType);
}

// The tool's pick button works as the suite's picking tools do: it hides the tool and queues calls on the
// command line (here a LISP call, then the command that shows the tool again).
void TTOOL() {
    const ModuleResources resources;
    CToolDialog::s_onPick = [](CToolDialog& tool) {
        tool.ShowWindow(SW_HIDE);
        AcApDocument* doc = acDocManager->curDocument();
        acDocManager->sendStringToExecute(doc, "(princ) ", false, true, false);
        acDocManager->sendStringToExecute(doc, "TTOOL ", false, true, false);
    };
    showToolDialog(acedGetAcadFrame());
}

void TMISSING() {
    const ModuleResources resources;
    CDialog dialog(999, CWnd::FromHandle(adsw_acadMainWnd()));
    acutPrintf("TMISSING returned %d\n", static_cast<int>(dialog.DoModal()));
}

void TASK() {
    const int answer = AfxMessageBox("保存吗？\n(Y/N)", MB_YESNOCANCEL | MB_DEFBUTTON2);
    acutPrintf("TASK answered %s\n", answer == IDYES ? "yes" : answer == IDNO ? "no" : "cancel");
}

// A host alert, as the suite's commands report a failed host command.
void TALERT() {
    acedAlert("没有标记");
}

}  // namespace

class CUiTestApp : public AcRxArxApp {
public:
    SUITE_MODULE_APP_HANDLERS()
};

IMPLEMENT_ARX_ENTRYPOINT(CUiTestApp)

ARX_COMMAND_ENTRY(UITEST1, TFIELDS, TFIELDS, ACRX_CMD_TRANSPARENT, TFIELDS);
ARX_COMMAND_ENTRY(UITEST1, TTOOL, TTOOL, ACRX_CMD_TRANSPARENT, TTOOL);
ARX_COMMAND_ENTRY(UITEST1, TMISSING, TMISSING, ACRX_CMD_TRANSPARENT, TMISSING);
ARX_COMMAND_ENTRY(UITEST1, TASK, TASK, ACRX_CMD_TRANSPARENT, TASK);
ARX_COMMAND_ENTRY(UITEST1, TALERT, TALERT, ACRX_CMD_TRANSPARENT, TALERT);
