// The folded-plate and tower-base dialogs' tables and message maps.
#include "HedDialogs.h"

using fieldchecks::HandlerCheck;
using paramdlg::value;
using paramdlg::with;

// CHed01 ----------------------------------------------------------------------------------------------

template <>
const paramdlg::Tables<CHed01>& paramdlg::tables() {
    static const Tables<CHed01> tables{{
        with<&CHed01::m_A>(IDC_HED01_A),
        with<&CHed01::m_B>(IDC_HED01_B),
        with<&CHed01::m_C>(IDC_HED01_C),
        with<&CHed01::m_D>(IDC_HED01_D),
        with<&CHed01::m_H>(IDC_HED01_H),
        with<&CHed01::m_fileName>(IDC_EDIT_FILENAME),
        with<&CHed01::m_warnTitle>(IDC_WARN1),
        with<&CHed01::m_warnProblem>(IDC_WARN2),
        with<&CHed01::m_warnAdvice>(IDC_WARN3),
    }};
    return tables;
}

HOST_PARAMETER_DIALOG_DEFINITIONS(CHed01, IDD_HED01)

// clang-format off
BEGIN_MESSAGE_MAP(CHed01, CAcUiDialog)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
    ON_BN_CLICKED(IDOK, OnOK)
END_MESSAGE_MAP()
// clang-format on

// CHed02 ----------------------------------------------------------------------------------------------

namespace {

// The level heights as the check sees them.
enum Level : std::size_t { H1, H2, H3 };

// The picture static shows the bitmap the dialog holds, which replaces the one held before.
void ShowPicture(CHed02& dialog, UINT bitmap) {
    dialog.m_picture.DeleteObject();
    dialog.m_picture.LoadBitmap(bitmap);
    dialog.GetDlgItem(IDC_PICTURE)
        ->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(dialog.m_picture.GetSafeHandle()));
}

}  // namespace

// Level 1 stands above the feet, and no level below the one before. Only H1 is named; every other fault
// is told as one of the three heights.
template <>
const paramdlg::Tables<CHed02>& paramdlg::tables() {
    static const Tables<CHed02> tables{
        {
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
        },
        {value<&CHed02::m_H1>(), value<&CHed02::m_H2>(), value<&CHed02::m_H3>()},
        {HandlerCheck{
            [](const fieldchecks::Values& v) { return v[H1] <= 0 || v[H1] > v[H2] || v[H2] > v[H3]; },
            {fieldchecks::positive(H1, "H1")},
            {fieldchecks::kGenericProblem, "请检查H1 H2 H3！"},
        }},
    };
    return tables;
}

HOST_PARAMETER_DIALOG_DEFINITIONS(CHed02, IDD_HED02)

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

template <std::size_t>
void CHed02::OnEditChange() {
    paramdlg::RunCheck(*this, 0);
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
