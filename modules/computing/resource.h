// Resource ids of the computing module. IDOK and IDCANCEL are the dialog framework's own; controls that
// code never addresses (labels, group boxes) carry -1 in the templates.
//
// Ids repeat between dialogs (and between modules) on purpose: each template numbers its own controls, so a
// control id is named after its dialog. The helicoid dialog's source is shared with the helicoid-plate
// module, whose header gives the same names their values there.

// Module name (string table).
#define IDS_MODULE_NAME 100

// Dialog templates.
#define IDD_ZBHQ 200
#define IDD_HEB04 203
#define IDD_HEA04 204
#define IDD_FE04 205
#define IDD_DLGMI01 206

// Schematic pictures.
#define IDB_MI01 202
#define IDB_HEB04 204
#define IDB_HEA04 205
#define IDB_FE04 206

// Button pictures of the lofting-point dialog.
#define IDI_ZBHQ_DELETE_ALL 203
#define IDI_ZBHQ_DELETE 204

// Round-top square-bottom transition (IDD_HEB04).
#define IDC_HEB04_R 200
#define IDC_HEB04_A 201
#define IDC_HEB04_H 202
#define IDC_HEB04_N 203
#define IDC_HEB04_WARN_TITLE 205
#define IDC_HEB04_WARN_PROBLEM 206
#define IDC_HEB04_WARN_ADVICE 207
#define IDC_HEB04_FILENAME 208

// Five-pointed star (IDD_HEA04).
#define IDC_HEA04_FILENAME 201
#define IDC_HEA04_H 202
#define IDC_HEA04_R 203
#define IDC_HEA04_PICTURE 213
#define IDC_HEA04_WARN_TITLE 217
#define IDC_HEA04_WARN_PROBLEM 218
#define IDC_HEA04_WARN_ADVICE 219

// Helicoid plate (IDD_DLGMI01): D outer diameter, d inner diameter, P lead.
#define IDC_MI01_PICTURE 200
#define IDC_MI01_FILENAME 201
#define IDC_MI01_DIAMETER 202
#define IDC_MI01_LEAD 204
#define IDC_MI01_INNER_DIAMETER 207
#define IDC_MI01_WARN_TITLE 217
#define IDC_MI01_WARN_PROBLEM 218
#define IDC_MI01_WARN_ADVICE 219

// Ellipse arc length (IDD_FE04).
#define IDC_FE04_PICTURE 200
#define IDC_FE04_ARC_LENGTH 201
#define IDC_FE04_DIAMETER 202
#define IDC_FE04_HEIGHT 203
#define IDC_FE04_LY 204
#define IDC_FE04_LZ 205
#define IDC_FE04_CALCULATE 208
#define IDC_FE04_WARN_TITLE 217
#define IDC_FE04_WARN_PROBLEM 218
#define IDC_FE04_WARN_ADVICE 219

// Lofting-point tool (IDD_ZBHQ).
#define IDC_ZBHQ_POINTS 200
#define IDC_ZBHQ_FILENAME 201
#define IDC_ZBHQ_SELECT 202
#define IDC_ZBHQ_PICK 203
#define IDC_ZBHQ_DELETE 204
#define IDC_ZBHQ_STEP_X 205
#define IDC_ZBHQ_DELETE_ALL 206
#define IDC_ZBHQ_DIVIDE_X 208
#define IDC_ZBHQ_DRAW 209
#define IDC_ZBHQ_STEP_X_LABEL 210
#define IDC_ZBHQ_STEP_Y 212
#define IDC_ZBHQ_STEP_Y_LABEL 213
#define IDC_ZBHQ_DIVIDE_Y 214
#define IDC_ZBHQ_TYPE_TXT 215
#define IDC_ZBHQ_TYPE_DOC 216
