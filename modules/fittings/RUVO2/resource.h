// Resource ids of the tube-on-frustum and elbow module RUVO2, shared by its resource script and its code.
// Ids repeat between dialogs and between modules on purpose: each template numbers its own controls, so a
// control is named after its dialog, and each module finds its own templates through its resource handle.
#include "../ids.h"

#define IDS_MODULE_NAME 100

// Dialog templates.
#define IDD_WTZC 202
#define IDD_BO07 203
#define IDD_BO10 204

// Schematic pictures.
#define IDB_BO07 203
#define IDB_BO10 205
#define IDB_WTZC 206

// Tube inserted obliquely into a frustum (IDD_BO07): the frustum's diameters D and d and height H; the tube's
// radius r, angle β and the height h at which its axis meets the frustum's.
#define IDC_BO07_PICTURE 200
#define IDC_BO07_D 202
#define IDC_BO07_d 203
#define IDC_BO07_H 204
#define IDC_BO07_h 205
#define IDC_BO07_r 206
#define IDC_BO07_BETA 207
#define IDC_BO07_L 208
#define IDC_BO07_N 209

// Elbow support (IDD_WTZC): elbow diameter D1 and bend radius R, support pipe D2 and its height H.
#define IDC_WTZC_D1 202
#define IDC_WTZC_D2 203
#define IDC_WTZC_H 204
#define IDC_WTZC_R 205
#define IDC_WTZC_PICTURE 206
#define IDC_WTZC_N 208

// Tube meeting an elbow along a seam (IDD_BO10): elbow diameter D and bend radius R, tube diameter d and
// length L, the angle β at the seam.
#define IDC_BO10_D 202
#define IDC_BO10_d 203
#define IDC_BO10_L 204
#define IDC_BO10_R 205
#define IDC_BO10_PICTURE 206
#define IDC_BO10_BETA 208
#define IDC_BO10_N 209
