// What the module's two tools share: each is one modeless dialog behind a module-wide pointer, which its
// command shows again while it lives and creates otherwise; the dialog clears the pointer when its window is
// destroyed and frees itself after that. And what a tool cannot do itself, since it is modeless, it leaves
// to the host's command line.
#pragma once

#include "cad/docman.h"
#include "cadhostui/hostui.h"
#include "framework/PreparedResultCommand.h"

template <class Tool>
void ShowTool(Tool*& tool, UINT templateId) {
    if (tool != nullptr) {
        tool->ShowWindow(SW_SHOWNORMAL);
        return;
    }
    const ModuleResourceScope resources;
    tool = new Tool(acedGetAcadFrame());
    if (!tool->Create(templateId, acedGetAcadFrame())) {
        delete tool;
        tool = nullptr;
    }
}

// A tool's action that must work in the drawing leaves it to the host: the host's frame becomes the active
// window, and "(princ) " and then the call, when there is one, run on the current drawing's command line once
// the handler has returned.
inline void QueueOnCommandLine(const char* call = nullptr) {
    acedGetAcadFrame()->SetActiveWindow();
    AcApDocument* document = acDocManager->curDocument();
    acDocManager->sendStringToExecute(document, "(princ) ", false, true, false);
    if (call != nullptr) acDocManager->sendStringToExecute(document, call, false, true, false);
}
