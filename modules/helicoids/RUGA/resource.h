// Resource ids of the tank-stair module RUGA, shared by its resource script and its code. IDOK and IDCANCEL
// are the dialog framework's own; controls that code never addresses (labels, group boxes) carry -1.

// Module name (string table).
#define IDS_MODULE_NAME 100

// The stair's dialog.
#define IDD_GA01 200

// Pictures: the tank with its stair and the inputs; the flat patterns with the results.
#define IDB_GA01_INPUTS 201
#define IDB_GA01_RESULTS 202

// Design by the rise angle α of the inner side plate, or by its wrap angle β.
#define IDC_GA01_MODE_RISE 201
#define IDC_GA01_MODE_WRAP 202

// Inputs: R1 and R2 the radii of the inner and outer side plate, H the height of the stair, W the width of
// the side plates, h the spacing of the steps, and the design angle (α or β as the mode says), labelled by
// its static.
#define IDC_GA01_R1 203
#define IDC_GA01_STEP_SPACING 204
#define IDC_GA01_ANGLE 205
#define IDC_GA01_WIDTH 207
#define IDC_GA01_HEIGHT 214
#define IDC_GA01_R2 215
#define IDC_GA01_FILENAME 219
#define IDC_GA01_ANGLE_LABEL 226

#define IDC_GA01_PRELIMINARY 200
#define IDC_GA01_PICTURE 212

// Results of the preliminary calculation. The other angle is β when designing by α, α when by β; its label
// says which.
#define IDC_GA01_OTHER_ANGLE 206
#define IDC_GA01_OTHER_ANGLE_LABEL 227
#define IDC_GA01_L1 208
#define IDC_GA01_ALPHA2 209
#define IDC_GA01_S10 210
#define IDC_GA01_S1 211
#define IDC_GA01_L2 213
#define IDC_GA01_S1S 216
#define IDC_GA01_S20 217
#define IDC_GA01_S2 250
#define IDC_GA01_STEP_LENGTH 251
#define IDC_GA01_S2S 254
#define IDC_GA01_STEP_WIDTH 255
#define IDC_GA01_J1 258
#define IDC_GA01_H1 259
#define IDC_GA01_STEPS 263
#define IDC_GA01_S1E 266
#define IDC_GA01_S2E 268
#define IDC_GA01_HX 270
#define IDC_GA01_J2 272
