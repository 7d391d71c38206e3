/*
 * Binds KELMO's main dialog to the surface area table, so calc::Shell's shared code drives its six
 * rows. MakeMainDialog gives the application this dialog to run modally.
 */
#include "SurfaceAreaDialog.h"

#include "SurfaceAreaTypes.h"
#include "resource.h"

template <>
const calc::Program& calc::programOf<CSurfaceAreaDialog>() {
    return surfaceAreaProgram();
}

CALC_MAIN_DIALOG_DEFINITIONS(CSurfaceAreaDialog)

// The list's index first, then the numbers.
void CSurfaceAreaDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESULT, m_resultEdit);
    calc::ExchangeRowLabels(pDX, m_rowLabels, 6);
    calc::ExchangeNoteLines(pDX, m_noteLines);
    calc::ExchangeRowEdits(pDX, m_rowEdits, 6);
    DDX_Control(pDX, IDC_PICTURE, m_pictureStatic);
    DDX_CBIndex(pDX, IDC_SOLIDTYPE, m_solidType);
    calc::Shell<CSurfaceAreaDialog>::exchangeValues(*this, pDX);
}

// Only the shell's entries: their edit-change entries cover rows 1 to 6, which is all this dialog
// has.
BEGIN_MESSAGE_MAP(CSurfaceAreaDialog, CDialog)
    CALC_MAIN_DIALOG_MESSAGES()
END_MESSAGE_MAP()

std::unique_ptr<CDialog> MakeMainDialog() {
    return std::make_unique<CSurfaceAreaDialog>();
}
