/*
 * Binds KELDA's main dialog to the blank diameter table, so calc::Shell's shared code drives its
 * eight rows. MakeMainDialog gives the application this dialog to run modally.
 */
#include "BlankDiameterDialog.h"

#include "BlankDiameterTypes.h"
#include "resource.h"

template <>
const calc::Program& calc::programOf<CBlankDiameterDialog>() {
    return blankDiameterProgram();
}

CALC_MAIN_DIALOG_DEFINITIONS(CBlankDiameterDialog)

// The numbers first, then the list's index.
void CBlankDiameterDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RESULT, m_resultEdit);
    calc::ExchangeRowEdits(pDX, m_rowEdits, 8);
    calc::ExchangeRowLabels(pDX, m_rowLabels, 8);
    DDX_Control(pDX, IDC_PICTURE, m_pictureStatic);
    calc::ExchangeNoteLines(pDX, m_noteLines);
    // When saving, the rows read follow the combo box's current entry, not m_solidType, so reading
    // the numbers first does no harm.
    calc::Shell<CBlankDiameterDialog>::exchangeValues(*this, pDX);
    DDX_CBIndex(pDX, IDC_SOLIDTYPE, m_solidType);
}

BEGIN_MESSAGE_MAP(CBlankDiameterDialog, CDialog)
    CALC_MAIN_DIALOG_MESSAGES()
    ON_EN_CHANGE(IDC_ROW7_EDIT, OnEditChange)
    ON_EN_CHANGE(IDC_ROW8_EDIT, OnEditChange)
END_MESSAGE_MAP()

std::unique_ptr<CDialog> MakeMainDialog() {
    return std::make_unique<CBlankDiameterDialog>();
}
