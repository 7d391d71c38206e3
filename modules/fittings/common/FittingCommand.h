// The commands of the fitting modules: the command clears the current drawing's accepted flag, the dialog's
// constructor gives it its key and defaults, and an accepted dialog delivers the prepared result of the key
// in its name field, or of the command's own fixed key where the name field is not read.
#pragma once

#include "framework/PreparedResultCommand.h"

namespace fittings {

template <class Dialog>
void RunCommand() {
    RunPreparedResultCommand<Dialog>(
        FlagClearedBy::Command, [](Dialog&) {}, [](Dialog& dialog) { return dialog.m_fileName; });
}

template <class Dialog>
void RunCommand(const char* fixedKey) {
    RunPreparedResultCommand<Dialog>(
        FlagClearedBy::Command, [](Dialog&) {}, [fixedKey](Dialog&) { return CString(fixedKey); });
}

}  // namespace fittings
