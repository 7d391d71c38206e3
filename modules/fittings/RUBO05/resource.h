// Resource ids of the multi-way pipe module RUBO05, shared by its resource script and its code.
#include "../ids.h"

#define IDS_MODULE_NAME 100

#define IDD_BO05 203
#define IDB_BO05 207

// Equal-diameter multi-way pipe (IDD_BO05): pipe diameter D, the angle β between the main axis and a
// branch, the divisions N and the number of branches n.
#define IDC_BO05_PICTURE 200
#define IDC_BO05_D 202
#define IDC_BO05_N 204
#define IDC_BO05_BETA 207
#define IDC_BO05_BRANCHES 209
