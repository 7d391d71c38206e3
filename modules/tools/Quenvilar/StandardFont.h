// The standard text style's font by Windows version.
#pragma once

// Gives the current drawing's text style STANDARD the font of the running Windows: "simsun.ttf" on Win32s,
// Windows 95 and 98, "宋体" on the others, which also set the LISP symbol sysisxp to ("xp"). A refused style
// command shows "操作失败". As the LISP function page_initapp it takes no arguments and returns nothing;
// the result of the C function is not used.
int page_initapp();
