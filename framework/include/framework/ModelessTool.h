// What the suite's tool dialogs share: each is one modeless dialog behind a module-wide pointer, which its
// command shows again while it lives and creates otherwise; the dialog clears the pointer when its window is
// destroyed and frees itself after that. What a tool's button must do in the drawing, the host's command
// line does once the button's handler has returned.
#pragma once

#include "cad/docman.h"
#include "cadhostui/hostui.h"
#include "framework/PreparedResultCommand.h"

// The life every tool dialog lives alike, for a class that declares these four handlers: it keeps the host's
// focus, its close button destroys its window, the window's destruction runs the base handling and clears
// the module's pointer, and the object frees itself last, after which nothing touches it.
#define MODELESS_TOOL_LIFE_DEFINITIONS(Class, Base, pointer) \
    LRESULT Class::OnAcadKeepFocus(WPARAM, LPARAM) {         \
        return TRUE;                                         \
    }                                                        \
    void Class::OnCloseButton() {                            \
        DestroyWindow();                                     \
    }                                                        \
    void Class::OnDestroy() {                                \
        Base::OnDestroy();                                   \
        pointer = nullptr;                                   \
    }                                                        \
    void Class::PostNcDestroy() {                            \
        Base::PostNcDestroy();                               \
        delete this;                                         \
    }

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
// window, and "(princ) " and then the call (a LISP call ending in a blank), when there is one, run on the
// current drawing's command line once the handler has returned.
inline void QueueOnCommandLine(const char* call = nullptr) {
    acedGetAcadFrame()->SetActiveWindow();
    AcApDocument* document = acDocManager->curDocument();
    acDocManager->sendStringToExecute(document, "(princ) ", false, true, false);
    if (call != nullptr) acDocManager->sendStringToExecute(document, call, false, true, false);
}
