// The frame of every prepared-result command: the part's parameter dialog runs with the module's resources
// current, and when it was accepted the prepared result for its key is delivered.
#pragma once

#include "cad/docman.h"
#include "cadhostui/hostui.h"
#include "framework/DataOut.h"
#include "framework/DocData.h"
#include "framework/ModuleEntry.h"

// The module's resources are current for as long as this lives: dialog templates and pictures load from
// the module.
class ModuleResourceScope {
public:
    ModuleResourceScope() { acDocManager->pushResourceHandle(moduleInstance()); }
    ~ModuleResourceScope() { acDocManager->popResourceHandle(); }
    ModuleResourceScope(const ModuleResourceScope&) = delete;
    ModuleResourceScope& operator=(const ModuleResourceScope&) = delete;
};

// Who clears the current drawing's accepted flag before the dialog runs.
enum class FlagClearedBy { Command, DialogConstructor };

// Builds the dialog with the host's main window as parent, lets `preset` give it its key and defaults, runs
// it modally and, when it was accepted, delivers the result for the key that `keyOf` reads from it.
template <class Dialog, class Preset, class KeyOf>
void RunPreparedResultCommand(FlagClearedBy clearing, Preset preset, KeyOf keyOf) {
    if (clearing == FlagClearedBy::Command) DocVars.docData().m_accepted = 0;
    const ModuleResourceScope resources;
    Dialog dialog(CWnd::FromHandle(adsw_acadMainWnd()));
    preset(dialog);
    dialog.DoModal();
    if (DocVars.docData().m_accepted == 1) {
        CDataOut output;
        output.m_key = keyOf(dialog);
        output.CopyTxt();
        output.InsertDwg();
    }
}

// The usual frame: the command gives the dialog its key in m_fileName and its defaults, and delivers for the
// key the dialog leaves there (the user may have edited it).
template <class Dialog, class Defaults>
void RunKeyedCommand(FlagClearedBy clearing, const char* key, Defaults defaults) {
    RunPreparedResultCommand<Dialog>(
        clearing,
        [&](Dialog& dialog) {
            dialog.m_fileName = key;
            defaults(dialog);
        },
        [](Dialog& dialog) { return dialog.m_fileName; });
}

// The frame of a dialog that gives itself its key and defaults: the command clears the accepted flag and
// delivers for the key the dialog's name field holds.
template <class Dialog>
void RunNameFieldCommand() {
    RunPreparedResultCommand<Dialog>(
        FlagClearedBy::Command, [](Dialog&) {}, [](Dialog& dialog) { return dialog.m_fileName; });
}

// The frame of a dialog that gives itself its defaults and whose name field is not read: the command clears
// the accepted flag and delivers for its own fixed key.
template <class Dialog>
void RunFixedKeyCommand(const char* key) {
    RunPreparedResultCommand<Dialog>(
        FlagClearedBy::Command, [](Dialog&) {}, [key](Dialog&) { return CString(key); });
}
