/*
 * Provides the application object and the Afx functions that reach it. Constructing a CWinApp
 * makes it the one AfxGetApp returns and fills its names and help path from the running program's
 * file. AfxWinMain then sets the resource handle, runs InitInstance, and ends with Run or with
 * ExitInstance.
 */
#include "cadui/app.h"

#include <unistd.h>

#include <climits>

#include "cad/resource.h"
#include "cadui/dialog.h"
#include "cadui/module.h"

namespace {

CWinApp* theApplication = nullptr;

// The program's file: where its help file would be.
std::string programPath() {
    char path[PATH_MAX];
    // readlink does not end the text with a zero, so the length it returns builds the string; on
    // failure the path is empty.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BOOL CWinThread::InitInstance() {
    // The base application does not start, so AfxWinMain ends through ExitInstance unless
    // InitInstance is overridden.
    return FALSE;
}

int CWinThread::Run() {
    // No message loop here: Run only returns ExitInstance's code.
    return ExitInstance();
}

int CWinThread::ExitInstance() {
    return 0;
}

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName) {
    const std::string path = programPath();
    // With no '/' find_last_of gives npos and npos + 1 wraps to 0, so the whole path is the name.
    m_exeName = path.substr(path.find_last_of('/') + 1);
    m_appName = appName != nullptr ? appName : m_exeName;
    // The help file is the program's path plus ".HLP", e.g. /opt/tool gives /opt/tool.HLP.
    m_helpFilePath = path + ".HLP";
    // These pointers point into this object's strings, valid while it lives and the strings stay
    // unchanged.
    m_pszAppName = m_appName.c_str();
    m_pszExeName = m_exeName.c_str();
    m_pszHelpFilePath = m_helpFilePath.c_str();
    // The application object is a static of the program: its address says which module the program is.
    m_hInstance = cadModuleOfAddress(this);
    theApplication = this;
}

CWinApp::~CWinApp() {
    // Clears the global only when it still names this object, so another application object stays
    // registered.
    if (theApplication == this) theApplication = nullptr;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return ::LoadIcon(m_hInstance, MAKEINTRESOURCE(id));
}

HICON CWinApp::LoadIcon(LPCTSTR name) const {
    return ::LoadIcon(m_hInstance, name);
}

void CWinApp::OnHelp() {
    const std::string file = m_helpFilePath.substr(m_helpFilePath.find_last_of('/') + 1);
    // Always reports that the help file cannot be opened, naming the file without its directory.
    AfxMessageBox(("无法打开帮助文件 " + file + "。").c_str(), MB_ICONEXCLAMATION);
}

CWinApp* AfxGetApp() {
    return theApplication;
}

CWnd* AfxGetMainWnd() {
    return theApplication != nullptr ? theApplication->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return theApplication != nullptr ? theApplication->m_hInstance : nullptr;
}

void AfxEnableControlContainer() {}

int AfxWinMain() {
    CWinApp* app = AfxGetApp();
    // Returns 1 when no application object exists. The resource handle is set before InitInstance,
    // so loads with a null module then search the program.
    if (app == nullptr) return 1;
    AfxSetResourceHandle(app->m_hInstance);
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
