// Result buffers, result codes and the host's editor, LISP and command functions.
#pragma once

#include <cstdint>

#include "cad/win.h"

using ads_real = double;
using ads_point = ads_real[3];
using ads_pointp = ads_real*;
using ads_name = std::int64_t[2];
using ads_namep = std::int64_t*;
using ads_matrix = ads_real[4][4];

enum { X = 0, Y = 1, Z = 2 };

// Result type codes.
constexpr int RTNONE = 5000;     // no result; ends an argument list
constexpr int RTREAL = 5001;     // real number
constexpr int RTPOINT = 5002;    // 2D point (z ignored)
constexpr int RTSHORT = 5003;    // 16-bit integer
constexpr int RTANG = 5004;      // angle
constexpr int RTSTR = 5005;      // text
constexpr int RTENAME = 5006;    // entity name
constexpr int RTPICKS = 5007;    // selection set name
constexpr int RTORINT = 5008;    // orientation
constexpr int RT3DPOINT = 5009;  // 3D point
constexpr int RTLONG = 5010;     // 32-bit integer
constexpr int RTVOID = 5014;     // blank symbol
constexpr int RTLB = 5016;       // list begin
constexpr int RTLE = 5017;       // list end
constexpr int RTDOTE = 5018;     // dotted pair
constexpr int RTNIL = 5019;      // nil
constexpr int RTDXF0 = 5020;     // group code 0 in a selection filter
constexpr int RTT = 5021;        // T atom

// Status codes.
constexpr int RTNORM = 5100;    // request succeeded
constexpr int RTERROR = -5001;  // some other error
constexpr int RTCAN = -5002;    // user cancelled
constexpr int RTREJ = -5003;    // request rejected
constexpr int RTFAIL = -5004;   // link failure
constexpr int RTKWORD = -5005;  // keyword returned

// acedInitGet flags.
constexpr int RSG_NONULL = 1;
constexpr int RSG_NOZERO = 2;
constexpr int RSG_NONEG = 4;

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    char* rstring;
    std::int64_t rlname[2];
    std::int32_t rlong;
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

// Result buffers.
resbuf* acutNewRb(int type);
int acutRelRb(resbuf* rb);
resbuf* acutBuildList(int rtype, ...);  // (type, value)..., ended by 0 or RTNONE

// Command line output and alerts.
int acutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int acedAlert(const char* text);

// Host commands: (type, value)... ended by RTNONE. RTNORM when the command was carried out.
int acedCommand(int rtype, ...);
// The same with the command's name and answers as a list of result buffers, for a caller that builds its
// answers as it goes; the list ends at its last buffer or at one of type RTNONE.
int acedCmd(const resbuf* arguments);

// LISP.
int acedDefun(const char* name, int funcNumber);
int acedUndef(const char* name, int funcNumber);
int acedGetFunCode();
resbuf* acedGetArgs();
int acedRegFunc(int (*function)(), int funcNumber);
int acedRetVoid();
int acedRetNil();
int acedRetT();
int acedRetInt(int value);
int acedRetReal(ads_real value);
int acedRetStr(const char* text);
int acedRetPoint(const ads_point point);
int acedRetList(const resbuf* list);
int acedPutSym(const char* name, resbuf* value);
int acedGetSym(const char* name, resbuf** value);

// Files and system variables.
int acedFindFile(const char* name, char* result, int size);  // size: of result, terminator included
int acedGetVar(const char* name, resbuf* result);
int acedSetVar(const char* name, const resbuf* value);

// Prompts. A point is typed as x,y or x,y,z; under acedInitGet's RSG_NONULL an Enter is refused (asked again
// at a terminal); ^C cancels (RTCAN).
int acedInitGet(int flags, const char* keywords);
int acedGetPoint(const ads_point base, const char* prompt, ads_point result);
int acedGetString(int allowSpaces, const char* prompt, char* result, int size);
int acedGetReal(const char* prompt, ads_real* result);
int acedGetInt(const char* prompt, int* result);

// The file dialog: asks for a path under a title, an empty answer taking the default. ext is the extension
// given to a name typed without one. Flag 1: a file to be made (else it must exist). On RTNORM the path is
// in result, a result buffer of type RTSTR that the caller releases; ^C gives RTCAN.
int acedGetFileD(const char* title, const char* defaultPath, const char* ext, int flags, resbuf* result);

// Points and angles in the xy plane (radians, counter-clockwise from the x axis).
void acutPolar(const ads_point point, ads_real angle, ads_real distance, ads_point result);
ads_real acutAngle(const ads_point from, const ads_point to);
// Where the lines from1-to1 and from2-to2 meet: RTNORM with the point, RTNONE when they are parallel or
// do not meet (with teston, also when the point is not on both segments).
int acdbInters(const ads_point from1, const ads_point to1, const ads_point from2, const ads_point to2,
               int teston, ads_point result);
// A real as text: unit 1 scientific, 2 (and -1) decimal; prec digits after the point (-1: 4). str takes
// up to 132 characters and the terminator; a longer text is refused with RTERROR.
int acdbRToS(ads_real value, int unit, int prec, char* str);

// Selection sets. acedSSGet takes the mode "X" (the whole drawing), with a filter list of entity types
// (group 0, or RTDXF0) and layers (group 8), each a name, a list separated by commas, or a pattern with *
// and ?. RTERROR when nothing matches, as for a selection that found nothing.
int acedSSGet(const char* mode, const void* point1, const void* point2, const resbuf* filter, ads_name set);
int acedSSLength(const ads_name set, long* length);
int acedSSName(const ads_name set, long index, ads_name entity);
int acedSSFree(const ads_name set);
