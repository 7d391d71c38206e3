// What the module's two tools share: each is one modeless dialog behind a module-wide pointer, which its
// command shows again while it lives and creates otherwise; the dialog clears the pointer when its window is
// destroyed and frees itself after that.
#pragma once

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
