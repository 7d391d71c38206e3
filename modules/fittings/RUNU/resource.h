// Resource ids of the spherical-tank leg module RUNU, shared by its resource script and its code.
#include "../ids.h"

#define IDS_MODULE_NAME 100

#define IDD_NU04 202
#define IDB_NU04 202

// Spherical-tank leg (IDD_NU04): sphere radius R, leg diameter D, the offset E of the leg's axis, the
// spacing S of the equal divisions.
#define IDC_NU04_R 202
#define IDC_NU04_D 203
#define IDC_NU04_E 204
#define IDC_NU04_S 205
#define IDC_NU04_PICTURE 206
