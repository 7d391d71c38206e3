/*
 * Binds the dialogs' reversed control arrays to their row and note ids, while the numbers stay in
 * row order.
 */
#include "CalcDialog.h"

namespace calc {

void ExchangeRowEdits(CDataExchange* pDX, CEdit* edits, int rows) {
    // With 8 rows, row 8's edit binds edits[0] and row 1's binds edits[7]; rows must not exceed
    // the eight ids.
    for (int row = rows; row >= 1; --row) DDX_Control(pDX, kRowEditIds[row - 1], edits[rows - row]);
}

void ExchangeRowLabels(CDataExchange* pDX, CStatic* labels, int rows) {
    for (int row = rows; row >= 1; --row) DDX_Control(pDX, kRowLabelIds[row - 1], labels[rows - row]);
}

void ExchangeNoteLines(CDataExchange* pDX, CStatic* lines) {
    for (int line = 3; line >= 0; --line) DDX_Control(pDX, IDC_NOTE1 + line, lines[3 - line]);
}

void ExchangeValues(CDataExchange* pDX, double* values, int rows) {
    for (int row = 1; row <= rows; ++row) DDX_Text(pDX, kRowEditIds[row - 1], values[row - 1]);
}

}  // namespace calc
