// KELMO's main dialog: surface areas of 25 simple solids, their sum, and the blank diameter from it; six
// input rows.
#pragma once

#include "CalcDialog.h"

class CSurfaceAreaDialog : public CDialog {
public:
    CBitmap m_picture;
    CEdit m_resultEdit;
    CStatic m_rowLabels[6];  // rows 6 to 1
    CStatic m_noteLines[4];  // 220 to 217
    CEdit m_rowEdits[6];     // rows 6 to 1
    CStatic m_pictureStatic;
    int m_solidType = -1;
    double m_values[6] = {};
    HICON m_hIcon = nullptr;

    CALC_MAIN_DIALOG(CSurfaceAreaDialog)
};
