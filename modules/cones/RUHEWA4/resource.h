// Resource identifiers of the folded-plate and tower-base module RUHEWA4, shared by its resource script
// and its code. Control ids repeat between the two dialogs: one name per id and role.

// The module's internal name in the string table.
#define IDS_MODULE_NAME 100

// Parameter dialogs.
#define IDD_HED01 205
#define IDD_HED02 206

// Pictures: the folded plate; the tower base's main view and its two pictures of sections.
#define IDB_SECTIONS23 201
#define IDB_FOLDED_PLATE 202
#define IDB_TOWER_BASE 203
#define IDB_SECTIONS01 204

// The folded plate's dimensions.
#define IDC_HED01_A 200
#define IDC_HED01_B 201
#define IDC_HED01_C 202
#define IDC_HED01_D 203
#define IDC_HED01_H 204

// The tower base's dimensions.
#define IDC_HED02_A 200
#define IDC_HED02_E 204
#define IDC_HED02_H1 205
#define IDC_HED02_H2 206
#define IDC_HED02_H3 207

#define IDC_EDIT_FILENAME 208
#define IDC_WARN1 209
#define IDC_WARN2 210
#define IDC_WARN3 211

// The tower base's picture radios and the picture they choose.
#define IDC_PICTURE_MAIN 212
#define IDC_PICTURE_SECTIONS01 213
#define IDC_PICTURE_SECTIONS23 214
#define IDC_PICTURE 215
