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

// What every module's application class overrides alike: initialisation and unloading only hand the message
// to the framework's own handling, and there are no server components to register.
#define SUITE_MODULE_APP_HANDLERS()                                                                         \
    AcRx::AppRetCode On_kInitAppMsg(void* pkt) override { return AcRxArxApp::On_kInitAppMsg(pkt); }         \
    AcRx::AppRetCode On_kUnloadAppMsg(void* pkt) override { return AcRxArxApp::On_kUnloadAppMsg(pkt); }     \
    void RegisterServerComponents() override {}
