// A dialog program's main: it takes no command line. With UI_SCRIPT naming a script of '@' lines, the
// script drives the program's dialogs and the transcript goes to standard output; otherwise the dialogs
// show as windows on the display. The program's own code is its application object (a static CWinApp).
#include <cstdlib>
#include <iostream>
#include <string>

#include "cadui/afx.h"
#include "cadui/script.h"
#include "caduiwindow/screen.h"

namespace {

constexpr const char* kScriptHint = "UI_SCRIPT=FILE runs a script of @ lines";

int runWindows(const std::string& program) {
    std::string why;
    if (!cadui::screen::open(program, why)) {
        std::cerr << program << ": " << why << "; " << kScriptHint << " without one\n";
        return 1;
    }
    cadui::screen::WindowPresenter presenter;
    cadui::Presenter* previous = cadui::setPresenter(&presenter);
    const int status = AfxWinMain();
    cadui::setPresenter(previous);
    return status;
}

}  // namespace

int main(int argc, char**) {
    CWinApp* app = AfxGetApp();
    const std::string program = app != nullptr ? app->m_pszExeName : "program";
    if (app == nullptr) {
        std::cerr << program << ": the program has no application object\n";
        return 1;
    }
    if (argc > 1) {
        std::cerr << program << ": takes no command line; " << kScriptHint << "\n";
        return 2;
    }
    const char* script = std::getenv("UI_SCRIPT");
    if (script != nullptr && *script != '\0')
        return cadui::runProgramScript(program, script, std::cout, std::cerr);
    return runWindows(program);
}
