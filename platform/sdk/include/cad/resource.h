// Module resources: each module (a plug-in or a program) registers the resources compiled into it under its
// module instance; the current resource handle says whose resources a dialog or a picture loads from.
#pragma once

#include <cstddef>
#include <vector>

#include "cad/win.h"

// Resource types.
constexpr int RT_BITMAP = 2;
constexpr int RT_ICON = 3;
constexpr int RT_DIALOG = 5;
constexpr int RT_STRING = 6;
constexpr int RT_DLGINIT = 240;

struct CadResource {
    int type;
    int id;
    const void* data;  // type-specific: a string is NUL-terminated UTF-8
    std::size_t size;
};

// A module may register several tables (one per resource script); they are searched in registration order.
void cadRegisterResources(HINSTANCE module, const CadResource* table, std::size_t count);
// Removes one table of the module, or all of them when table is null.
void cadUnregisterResources(HINSTANCE module, const CadResource* table = nullptr);
const CadResource* cadFindResource(HINSTANCE module, int type, int id);
// The module's resources of one type, in registration order (a later table's id already found is left out,
// as cadFindResource would not find it).
std::vector<const CadResource*> cadModuleResources(HINSTANCE module, int type);

// The module whose resources are current (MFC's resource handle).
HINSTANCE cadCurrentResourceHandle();
void cadSetCurrentResourceHandle(HINSTANCE module);

// Copies string `id` of the module's string table into buffer (truncated to size - 1 bytes);
// returns the number of bytes copied, 0 when there is no such string.
int LoadString(HINSTANCE module, UINT id, char* buffer, int size);
