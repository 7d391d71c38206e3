// KELDA's main dialog: the blank diameter of 32 types of drawn parts, eight input rows.
#pragma once

#include "CalcDialog.h"

class CBlankDiameterDialog : public CDialog {
public:
    CBitmap m_picture;
    CEdit m_resultEdit;
    CEdit m_rowEdits[8];     // rows 8 to 1
    CStatic m_rowLabels[8];  // rows 8 to 1
    CStatic m_pictureStatic;
    CStatic m_noteLines[4];  // 220 to 217
    double m_values[8] = {};
    int m_solidType = -1;
    HICON m_hIcon = nullptr;

    CALC_MAIN_DIALOG(CBlankDiameterDialog)
};
