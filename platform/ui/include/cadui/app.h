// The application object of a dialog program: one static instance per program, run by the framework's
// entry (caduiprogram's main): InitInstance, then Run, or ExitInstance when InitInstance returns FALSE.
// A program here runs its main dialog modally from InitInstance; the dialog's end is the program's.
#pragma once

#include <string>

#include "cadui/wnd.h"

// The standard help command (F1), which an application routes to OnHelp.
inline constexpr UINT ID_HELP = 0xE146;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    // The window whose end ends the program.
    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance();
    // What runs after InitInstance: the main dialog has already run, so only ExitInstance is left.
    virtual int Run();
    virtual int ExitInstance();
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

public:
    // The name defaults to the program's file name.
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;       // the program's file name without its folder
    LPCTSTR m_pszHelpFilePath = nullptr;  // NAME.HLP beside the program
    HINSTANCE m_hInstance = nullptr;      // the program itself: its resources

    HICON LoadIcon(UINT id) const;
    HICON LoadIcon(LPCTSTR name) const;

    // The framework's help: opens the help file named after the program. There is no help viewer here, so
    // it says which file it would have shown.
    afx_msg void OnHelp();

protected:
    DECLARE_MESSAGE_MAP()

private:
    std::string m_appName;
    std::string m_exeName;
    std::string m_helpFilePath;
};

// The program's application object (null in a plug-in module, which has none of its own).
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// Control containment for ActiveX controls: the dialogs here hold none, so there is nothing to prepare.
void AfxEnableControlContainer();
// Runs the application object: the program's resources become current, then InitInstance, and Run or
// ExitInstance. Returns the program's exit status.
int AfxWinMain();
