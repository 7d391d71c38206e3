// The ids the two calculator programs share: their About box, the main dialog's controls, the icon and
// the system menu's About command. Each program's resource.h adds its pictures.
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_CALC_DIALOG 102
#define IDR_MAINFRAME 128

// The system menu's About command.
#define IDM_ABOUTBOX 0x0010

#define IDC_CALCULATE 211
#define IDC_PICTURE 212
#define IDC_NOTE1 217
#define IDC_NOTE2 218
#define IDC_NOTE3 219
#define IDC_NOTE4 220
#define IDC_SOLIDTYPE 232
#define IDC_RESULT 1000
#define IDC_HELPBUTTON 1002

// The input rows: a label and an edit each. Rows 7 and 8 are KELDA's only.
#define IDC_ROW1_LABEL 222
#define IDC_ROW1_EDIT 203
#define IDC_ROW2_LABEL 223
#define IDC_ROW2_EDIT 215
#define IDC_ROW3_LABEL 229
#define IDC_ROW3_EDIT 214
#define IDC_ROW4_LABEL 224
#define IDC_ROW4_EDIT 207
#define IDC_ROW5_LABEL 225
#define IDC_ROW5_EDIT 204
#define IDC_ROW6_LABEL 226
#define IDC_ROW6_EDIT 205
#define IDC_ROW7_LABEL 227
#define IDC_ROW7_EDIT 206
#define IDC_ROW8_LABEL 228
#define IDC_ROW8_EDIT 208

#ifndef IDC_STATIC
#define IDC_STATIC -1
#endif
