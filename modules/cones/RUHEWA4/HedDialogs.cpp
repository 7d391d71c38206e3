#include "HedDialogs.h"

#include <array>

#include "framework/ParameterDialog.h"

using fieldchecks::HandlerCheck;
using fieldchecks::Values;
using paramdlg::value;
using paramdlg::with;

// CHed01 ----------------------------------------------------------------------------------------------

namespace {

const std::array<paramdlg::ExchangeStep<CHed01>, 9> kHed01Exchange{
    with<&CHed01::m_A>(IDC_HED01_A),        with<&CHed01::m_B>(IDC_HED01_B),
    with<&CHed01::m_C>(IDC_HED01_C),        with<&CHed01::m_D>(IDC_HED01_D),
    with<&CHed01::m_H>(IDC_HED01_H),        with<&CHed01::m_fileName>(IDC_EDIT_FILENAME),
    with<&CHed01::m_warnTitle>(IDC_WARN1),  with<&CHed01::m_warnProblem>(IDC_WARN2),
    with<&CHed01::m_warnAdvice>(IDC_WARN3),
};

}  // namespace

IMPLEMENT_DYNAMIC(CHed01, CAcUiDialog)

// clang-format off
BEGIN_MESSAGE_MAP(CHed01, CAcUiDialog)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on

CHed01::CHed01(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(IDD_HED01, pParent, hInstance) {}

void CHed01::DoDataExchange(CDataExchange* pDX) {
    CAcUiDialog::DoDataExchange(pDX);
    paramdlg::Exchange<CHed01>(*this, pDX, kHed01Exchange);
}

LRESULT CHed01::OnAcadKeepFocus(WPARAM, LPARAM) {
    return TRUE;
}

void CHed01::OnOK() {
    paramdlg::AcceptAndClose(*this, [this] { CAcUiDialog::OnOK(); });
}

// CHed02 ----------------------------------------------------------------------------------------------

namespace {

const std::array<paramdlg::ExchangeStep<CHed02>, 11> kHed02Exchange{
    with<&CHed02::m_A>(IDC_HED02_A),
    with<&CHed02::m_E>(IDC_HED02_E),
    with<&CHed02::m_H1>(IDC_HED02_H1),
    with<&CHed02::m_H2>(IDC_HED02_H2),
    with<&CHed02::m_H3>(IDC_HED02_H3),
    with<&CHed02::m_fileName>(IDC_EDIT_FILENAME),
    with<&CHed02::m_radioMain>(IDC_PICTURE_MAIN),
    with<&CHed02::m_btnOK>(IDOK),
    with<&CHed02::m_warnTitle>(IDC_WARN1),
    with<&CHed02::m_warnProblem>(IDC_WARN2),
    with<&CHed02::m_warnAdvice>(IDC_WARN3),
};

// The level heights as the check sees them.
enum Level : std::size_t { H1, H2, H3 };
const std::array<paramdlg::ValueRead<CHed02>, 3> kLevels{value<&CHed02::m_H1>(), value<&CHed02::m_H2>(),
                                                         value<&CHed02::m_H3>()};

// Level 1 stands above the feet, and no level below the one before. Only H1 is named; every other fault
// is told as one of the three heights.
const HandlerCheck kLevelsCheck{
    [](const Values& v) { return v[H1] <= 0 || v[H1] > v[H2] || v[H2] > v[H3]; },
    {fieldchecks::positive(H1, "H1")},
    {fieldchecks::kGenericProblem, "请检查H1 H2 H3！"},
};

// The picture static shows the bitmap the dialog holds, which replaces the one held before.
void ShowPicture(CHed02& dialog, UINT bitmap) {
    dialog.m_picture.DeleteObject();
    dialog.m_picture.LoadBitmap(bitmap);
    dialog.GetDlgItem(IDC_PICTURE)
        ->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(dialog.m_picture.GetSafeHandle()));
}

}  // namespace

IMPLEMENT_DYNAMIC(CHed02, CAcUiDialog)

// clang-format off
BEGIN_MESSAGE_MAP(CHed02, CAcUiDialog)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
    ON_EN_CHANGE(IDC_HED02_H1, OnEditChange<H1>)
    ON_EN_CHANGE(IDC_HED02_H2, OnEditChange<H2>)
    ON_EN_CHANGE(IDC_HED02_H3, OnEditChange<H3>)
    ON_BN_CLICKED(IDC_PICTURE_MAIN, OnPictureMain)
    ON_BN_CLICKED(IDC_PICTURE_SECTIONS01, OnPictureSections01)
    ON_BN_CLICKED(IDC_PICTURE_SECTIONS23, OnPictureSections23)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on

CHed02::CHed02(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(IDD_HED02, pParent, hInstance) {}

void CHed02::DoDataExchange(CDataExchange* pDX) {
    CAcUiDialog::DoDataExchange(pDX);
    paramdlg::Exchange<CHed02>(*this, pDX, kHed02Exchange);
}

LRESULT CHed02::OnAcadKeepFocus(WPARAM, LPARAM) {
    return TRUE;
}

template <std::size_t>
void CHed02::OnEditChange() {
    paramdlg::RunCheck<CHed02>(*this, kLevelsCheck, kLevels, {});
}

void CHed02::OnPictureMain() {
    ShowPicture(*this, IDB_TOWER_BASE);
}

void CHed02::OnPictureSections01() {
    ShowPicture(*this, IDB_SECTIONS01);
}

void CHed02::OnPictureSections23() {
    ShowPicture(*this, IDB_SECTIONS23);
}

void CHed02::OnOK() {
    paramdlg::AcceptAndClose(*this, [this] { CAcUiDialog::OnOK(); });
}
