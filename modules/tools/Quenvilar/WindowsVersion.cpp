#include "WindowsVersion.h"

namespace quenvil {

VersionSource& versionSource() {
    static VersionSource source;
    return source;
}

}  // namespace quenvil

namespace {

// Windows' answer for the record, or a record of zeros when it refuses: the zeros are what is classified
// then, the result of the request is not.
OSVERSIONINFOA versionRecord() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    quenvil::versionSource().versionRecord(&info);
    return info;
}

}  // namespace

int ClassifyWindowsVersion() {
    const DWORD word = quenvil::versionSource().versionWord();
    const bool ninetyFamily = (word & 0x80000000u) != 0;
    if (!ninetyFamily) {
        const OSVERSIONINFOA info = versionRecord();
        if (info.dwMajorVersion == 4) return 5;
        if (info.dwMajorVersion == 5 && info.dwMinorVersion == 0) return 6;
        if (info.dwMajorVersion == 5 && info.dwMinorVersion == 1) return 7;
        return 1;
    }
    if ((word & 0xFF) < 4) return 0;
    const OSVERSIONINFOA info = versionRecord();
    if (info.dwMajorVersion == 4 && info.dwMinorVersion == 10) return 3;
    if (info.dwMajorVersion == 4 && info.dwMinorVersion == 90) return 4;
    return 2;
}
