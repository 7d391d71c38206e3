// Resource identifiers of the cone and transition module RUHEWA2, shared by its resource script and its
// code. Control ids repeat from dialog to dialog: one name per id and role.

// The module's internal name in the string table.
#define IDS_MODULE_NAME 100

// Parameter dialogs, one per command YRHEBnn.
#define IDD_HEB01 201
#define IDD_HEB02 202
#define IDD_HEB03 204
#define IDD_HEB05 205
#define IDD_HEB06 206
#define IDD_HEB07 207
#define IDD_HEB08 208
#define IDD_HEB09 209

// Schematic pictures, named after the dialog that shows it.
#define IDB_HEB09 203
#define IDB_HEB02 202
#define IDB_HEB05 205
#define IDB_HEB06 206
#define IDB_HEB07 207
#define IDB_HEB08 208
#define IDB_HEB03 209
#define IDB_HEB01 210

// The dimensions' edits, top to bottom.
#define IDC_EDIT1 200
#define IDC_EDIT2 201
#define IDC_EDIT3 202
#define IDC_EDIT4 203
#define IDC_EDIT5 204

// The division-count list: on the row below the last edit.
#define IDC_DIVISION203 203
#define IDC_DIVISION204 204
#define IDC_DIVISION205 205

// The three warning lines; the oblique cone pipe's (CHeb02) have ids of their own.
#define IDC_WARN1 205
#define IDC_WARN2 206
#define IDC_WARN3 207
#define IDC_HEB02_WARN1 206
#define IDC_HEB02_WARN2 207
#define IDC_HEB02_WARN3 209

#define IDC_EDIT_FILENAME 208
