/*
 * Stubs the Windows version queries: GetVersion gives 0 and GetVersionExA always fails.
 */
#include "cadwin/version.h"

DWORD GetVersion() {
    return 0;
}

BOOL GetVersionExA(OSVERSIONINFOA*) {
    return FALSE;
}
