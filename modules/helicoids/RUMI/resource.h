// Resource ids of the helicoid-plate module RUMI, shared by its resource script and its code. IDOK and
// IDCANCEL are the dialog framework's own; controls that code never addresses (labels, group boxes) carry -1.
//
// Each template numbers its own controls, so a control id is named after its dialog. The helicoid dialog's
// source is shared with the computing module, whose header gives the same names their values there.

// Module name (string table).
#define IDS_MODULE_NAME 100

// Dialog templates.
#define IDD_DLGMI01 203
#define IDD_DLGMI02 210
#define IDD_DLGMI03 205
#define IDD_DLGMI04 206
#define IDD_DLGMI05 209
#define IDD_DLGMI06 207

// Schematic pictures.
#define IDB_MI01 202
#define IDB_MI02 204
#define IDB_MI03 203
#define IDB_MI04 206
#define IDB_MI05 209
#define IDB_MI06 211

// What every dialog of the module has: the name of the result and the three warning lines.
#define IDC_MI_FILENAME 201
#define IDC_MI_WARN_TITLE 217
#define IDC_MI_WARN_PROBLEM 218
#define IDC_MI_WARN_ADVICE 219

// Regular helicoid plate, concentric-arc method (IDD_DLGMI01): D outer diameter, d inner diameter, P lead.
#define IDC_MI01_PICTURE 200
#define IDC_MI01_FILENAME IDC_MI_FILENAME
#define IDC_MI01_DIAMETER 202
#define IDC_MI01_LEAD 204
#define IDC_MI01_INNER_DIAMETER 207
#define IDC_MI01_WARN_TITLE IDC_MI_WARN_TITLE
#define IDC_MI01_WARN_PROBLEM IDC_MI_WARN_PROBLEM
#define IDC_MI01_WARN_ADVICE IDC_MI_WARN_ADVICE

// Square helical duct (IDD_DLGMI02): d inner diameter, a height between the faces, b blade width, P lead.
#define IDC_MI02_INNER_DIAMETER 202
#define IDC_MI02_RISE 203
#define IDC_MI02_WIDTH 204
#define IDC_MI02_LEAD 205
#define IDC_MI02_PICTURE 206

// Oblique helicoid plate (IDD_DLGMI03): D outer diameter, d inner diameter, P lead, H axial height.
#define IDC_MI03_PICTURE 200
#define IDC_MI03_DIAMETER 203
#define IDC_MI03_HEIGHT 205
#define IDC_MI03_INNER_DIAMETER 206
#define IDC_MI03_LEAD 207

// Helical plate on a single cone (IDD_DLGMI04): N divisions, d shaft diameter, D1 top and D2 bottom
// diameter of the cone, P lead.
#define IDC_MI04_PICTURE 200
#define IDC_MI04_DIVISIONS 203
#define IDC_MI04_TOP_DIAMETER 206
#define IDC_MI04_LEAD 207
#define IDC_MI04_BOTTOM_DIAMETER 208
#define IDC_MI04_SHAFT_DIAMETER 210

// Forming fixture of a regular helicoid plate (IDD_DLGMI05): N divisions, D outer and d inner diameter,
// P lead, N1 ribs, H height of the central rib; the nine results of the preliminary calculation; how the
// ribs are drawn.
#define IDC_MI05_DIVISIONS 203
#define IDC_MI05_RIBS 204
#define IDC_MI05_RIB_HEIGHT 205
#define IDC_MI05_LEAD 207
#define IDC_MI05_PICTURE 212
#define IDC_MI05_INNER_DIAMETER 214
#define IDC_MI05_DIAMETER 215
#define IDC_MI05_PRELIMINARY 216
#define IDC_MI05_H1 221
#define IDC_MI05_H2 222
#define IDC_MI05_C1 223
#define IDC_MI05_R3 224
#define IDC_MI05_C2 225
#define IDC_MI05_BETA 226
#define IDC_MI05_R1 227
#define IDC_MI05_R2 228
#define IDC_MI05_B 229
#define IDC_MI05_OVERLAP 230
#define IDC_MI05_SEPARATE 231

// Helical plate on a cylinder around a square shaft (IDD_DLGMI06): N divisions, A side of the shaft,
// D outer diameter, P lead.
#define IDC_MI06_DIVISIONS 203
#define IDC_MI06_LEAD 207
#define IDC_MI06_DIAMETER 210
#define IDC_MI06_SHAFT_SIDE 211
#define IDC_MI06_PICTURE 213
