// Resource ids of the elliptical-head module RUFE, shared by its resource script and its code.
#include "../ids.h"

#define IDS_MODULE_NAME 100

#define IDD_FE02 202
#define IDD_FE01 205

#define IDB_FE02 201
#define IDB_FE01 205

#define IDC_FE_PICTURE 200

// Pipe standing in an elliptical head (IDD_FE01): head diameter D, the pipe's size R, the height H of its
// top and the distance L of its axis from the head's.
#define IDC_FE01_N 202
#define IDC_FE01_D 203
#define IDC_FE01_R 204
#define IDC_FE01_H 205
#define IDC_FE01_L 206

// Pass-partition plate of a channel under an elliptical head (IDD_FE02): channel diameter D and height H,
// the plate's distance L from the axis.
#define IDC_FE02_N 202
#define IDC_FE02_D 203
#define IDC_FE02_L 204
#define IDC_FE02_H 205
