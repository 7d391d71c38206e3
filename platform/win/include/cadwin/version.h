// The Windows version, as a program asks Windows for it: the version word and the version record.
#pragma once

#include "cad/win.h"

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;  // the caller sets it to the record's size before asking
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOA) == 148, "the version record has its fixed size");

// The version word: major version in the low byte, minor version in the next, the build in the high word,
// whose top bit is set on the 9x family. This platform is no Windows at all: it answers 0, the NT family
// without a version.
DWORD GetVersion();

// Fills the version record whose size field is set; FALSE when it is refused. This platform refuses it and
// leaves the record as it was.
BOOL GetVersionExA(OSVERSIONINFOA* info);
