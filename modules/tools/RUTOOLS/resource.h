// Resource ids of the tool module RUTOOLS. IDOK and IDCANCEL are the dialog framework's own; controls that
// code never addresses (labels, group boxes) carry -1 in the template.

// Module name (string table).
#define IDS_MODULE_NAME 100

// The dihedral-angle dialog and its schematic picture.
#define IDD_LMJ 202
#define IDB_LMJ 204

// Its controls: the result, the four pick buttons, the calculate button, and each point's X, Y and Z.
#define IDC_LMJ_RESULT 202
#define IDC_LMJ_PICK1 215
#define IDC_LMJ_PICK2 216
#define IDC_LMJ_PICK3 217
#define IDC_LMJ_PICK4 218
#define IDC_LMJ_CALCULATE 219
#define IDC_LMJ_X1 220
#define IDC_LMJ_Y1 221
#define IDC_LMJ_Z1 222
#define IDC_LMJ_X2 223
#define IDC_LMJ_Y2 224
#define IDC_LMJ_Z2 225
#define IDC_LMJ_X3 226
#define IDC_LMJ_Y3 227
#define IDC_LMJ_Z3 228
#define IDC_LMJ_X4 229
#define IDC_LMJ_Y4 230
#define IDC_LMJ_Z4 231
