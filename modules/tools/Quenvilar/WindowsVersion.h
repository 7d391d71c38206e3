// Which Windows the module runs on, as the class that decides the standard text style's font.
#pragma once

#include <functional>

#include "cadwin/version.h"

// 0 Win32s, 1 an NT-family Windows other than NT 4.0, 2000 and XP, 2 a 9x-family Windows other than 98
// and Me, 3 Windows 98, 4 Windows Me, 5 Windows NT 4.0, 6 Windows 2000, 7 Windows XP. A version record
// that Windows refuses reads as version 0: class 1 on the NT family, 2 on the 9x family.
int ClassifyWindowsVersion();

namespace quenvil {

// Where the version comes from: Windows' own answers unless a test gives others.
struct VersionSource {
    std::function<DWORD()> versionWord = GetVersion;
    std::function<BOOL(OSVERSIONINFOA*)> versionRecord = GetVersionExA;
};

VersionSource& versionSource();

}  // namespace quenvil
