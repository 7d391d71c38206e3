// Resource identifiers of the pyramid and rectangular-duct module RUHEWA1, shared by its resource
// script and its code. Control ids repeat from dialog to dialog: one name per id and role.

// The module's internal name in the string table.
#define IDS_MODULE_NAME                 100

// Parameter dialogs, one per command YRHEAnn (the quadrilateral pyramid's is 200).
#define IDD_HEA01                       201
#define IDD_HEA02                       200
#define IDD_HEA03                       203
#define IDD_HEA05                       205
#define IDD_HEA06                       206
#define IDD_HEA07                       207
#define IDD_HEA08                       208
#define IDD_HEA09                       209
#define IDD_HEA10                       210
#define IDD_HEA11                       211
#define IDD_HEA12                       212
#define IDD_HEA13                       213
#define IDD_HEA14                       214
#define IDD_HEA15                       215
#define IDD_HEA16                       216
#define IDD_HEA17                       217
#define IDD_HEA18                       218
#define IDD_HEA19                       219
#define IDD_HEA20                       220
#define IDD_HEA21                       221
#define IDD_HEA22                       222
#define IDD_HEA23                       223
#define IDD_HEA24                       224
#define IDD_HEA25                       225

// Schematic pictures, one per dialog, named after the dialog that shows it.
#define IDB_HEA01                       202
#define IDB_HEA02                       203
#define IDB_HEA03                       204
#define IDB_HEA05                       207
#define IDB_HEA06                       208
#define IDB_HEA07                       209
#define IDB_HEA08                       210
#define IDB_HEA09                       211
#define IDB_HEA10                       212
#define IDB_HEA11                       213
#define IDB_HEA12                       214
#define IDB_HEA13                       215
#define IDB_HEA14                       216
#define IDB_HEA15                       217
#define IDB_HEA16                       218
#define IDB_HEA17                       219
#define IDB_HEA18                       224
#define IDB_HEA19                       223
#define IDB_HEA20                       225
#define IDB_HEA21                       231
#define IDB_HEA22                       230
#define IDB_HEA23                       229
#define IDB_HEA24                       232
#define IDB_HEA25                       234

// Controls. The file-name edit holds the result key. The input edits are numbered in id order,
// IDC_EDIT1 being edit 202, which is their order from the top wherever a dialog does not place
// them otherwise. The warning statics are numbered from 217 down the warning area: most dialogs
// write their three lines into the first three and keep any further ones as spares.
#define IDC_EDIT_FILENAME               201
#define IDC_EDIT1                       202
#define IDC_EDIT2                       203
#define IDC_EDIT3                       204
#define IDC_EDIT4                       205
#define IDC_EDIT5                       206
#define IDC_EDIT6                       207
#define IDC_EDIT7                       208
#define IDC_EDIT8                       209
#define IDC_EDIT9                       210
#define IDC_WARN1                       217
#define IDC_WARN2                       218
#define IDC_WARN3                       219
#define IDC_WARN4                       220
#define IDC_WARN5                       221

// The picture static of each dialog; its id differs from dialog to dialog.
#define IDC_PICTURE200                  200
#define IDC_PICTURE207                  207
#define IDC_PICTURE212                  212
#define IDC_PICTURE214                  214
#define IDC_PICTURE215                  215
#define IDC_PICTURE216                  216
