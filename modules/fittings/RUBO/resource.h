// Resource ids of the tube-into-cone module RUBO, shared by its resource script and its code. Its two
// dialogs give their controls the same ids and roles.
#include "../ids.h"

#define IDS_MODULE_NAME 100

#define IDD_BO06 204
#define IDD_BO08 205

#define IDB_BO06 210
#define IDB_BO08 211

// A tube into a frustum or cone: the frustum's diameters D and d and height H, the tube's height h and
// radius r, the divisions N.
#define IDC_CONE_PICTURE 200
#define IDC_CONE_D 202
#define IDC_CONE_d 203
#define IDC_CONE_H 204
#define IDC_CONE_h 205
#define IDC_CONE_r 206
#define IDC_CONE_N 209
