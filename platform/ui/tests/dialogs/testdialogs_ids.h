// Ids of the framework's test dialogs.
#define IDD_FIELDS 100
#define IDD_FIELDS_ONLY_HERE 101
#define IDD_TOOL 110
#define IDD_STATEMENTS 120
#define IDD_TEXTS 130

#define IDB_FIELDS 202
#define IDB_COLOURS 203
#define IDI_TOOL 204

#define IDC_PICTURE 200
#define IDC_NAME 201
#define IDC_A 202
#define IDC_N 203
#define IDC_B 204
#define IDC_DIVISIONS 205
#define IDC_ROWS 206
#define IDC_OPTION 207
#define IDC_TXT 208
#define IDC_DOC 209
#define IDC_STATUS 212
#define IDC_ASK 220
#define IDC_WRITEBACK 221
#define IDC_FILL 222
#define IDC_HIDDEN 223

#define IDC_X 230
#define IDC_RESULT 231
#define IDC_CALCULATE 232
#define IDC_PICK 233

#define IDC_TEXT_GROUP 240
#define IDC_TEXT_STATIC 241
#define IDC_TEXT_CHECK 242
#define IDC_TEXT_RADIO 243
#define IDC_TEXT_BUTTON 244
#define IDC_TEXT_EDIT 245
#define IDC_TEXT_LIST 246
#define IDC_TEXT_COMBO 247
#define IDC_TEXT_LOW_EDIT 248

#define IDS_QUESTION 300

// As resource editors write it: the framework's headers may come before or after.
#ifndef IDC_STATIC
#define IDC_STATIC -1
#endif
