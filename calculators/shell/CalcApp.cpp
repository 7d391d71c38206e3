#include "CalcApp.h"

CString theResultText;

BEGIN_MESSAGE_MAP(CCalcApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CCalcApp::CCalcApp() = default;

BOOL CCalcApp::InitInstance() {
    AfxEnableControlContainer();
    const std::unique_ptr<CDialog> dialog = MakeMainDialog();
    m_pMainWnd = dialog.get();
    dialog->DoModal();
    m_pMainWnd = nullptr;
    // The dialog has closed: the program ends instead of running on.
    return FALSE;
}
