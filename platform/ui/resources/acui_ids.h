// Ids of the host dialog library's pictures (cadui::kPickButtonBitmap, cadui::kSelectButtonBitmap).
#define IDB_PICK_BUTTON 30001
#define IDB_SELECT_BUTTON 30002
