// What every module gets from the framework: the load-time entry and the module's instance.
#pragma once

#include "cad/rxapp.h"
#include "cad/win.h"

// The module's Windows entry: process attach stores the instance, attaches the module to the dialog framework
// as an extension library (its resources, its windows) and initialises the host's dialog library; process
// detach ends the attachment. Called by the loader when the module is mapped and unmapped.
BOOL APIENTRY DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved);

// The module's instance, also its resource handle.
HINSTANCE moduleInstance();
