/*
 * Stands in for the host dialog library's dialog, edit, list and button classes, and registers
 * their runtime class names. The dialog classes pass straight through to CDialog, keeping the
 * module that holds their template. The pick and select buttons load their pictures from the
 * module this code is linked into.
 */
#include "cadui/acui.h"

#include "cad/resource.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)
IMPLEMENT_DYNAMIC(CAcUiEdit, CEdit)
IMPLEMENT_DYNAMIC(CAdUiListBox, CListBox)
IMPLEMENT_DYNAMIC(CAcUiPickButton, CButton)
IMPLEMENT_DYNAMIC(CAcUiSelectButton, CAcUiPickButton)

namespace cadui {
// The module holding this function's own address, so button pictures come from the library's
// resources and not the program's.
HINSTANCE hostLibraryModule() {
    return cadModuleOfAddress(reinterpret_cast<const void*>(&hostLibraryModule));
}
}  // namespace cadui

BOOL InitAcUiDLL() { return TRUE; }

BEGIN_MESSAGE_MAP(CAdUiBaseDialog, CDialog)
END_MESSAGE_MAP()

CAdUiBaseDialog::CAdUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CDialog(templateId, parent) {
    // The resource module for the template is kept on the dialog as passed, null included.
    m_hTemplateResources = resources;
}

INT_PTR CAdUiBaseDialog::DoModal() { return CDialog::DoModal(); }

void CAdUiBaseDialog::OnActivate(UINT state, CWnd* other, BOOL minimized) {
    CDialog::OnActivate(state, other, minimized);
}

BEGIN_MESSAGE_MAP(CAdUiDialog, CAdUiBaseDialog)
END_MESSAGE_MAP()

CAdUiDialog::CAdUiDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CAdUiBaseDialog(templateId, parent, resources) {}

BEGIN_MESSAGE_MAP(CAcUiDialog, CAdUiDialog)
END_MESSAGE_MAP()

CAcUiDialog::CAcUiDialog(UINT templateId, CWnd* parent, HINSTANCE resources)
    : CAdUiDialog(templateId, parent, resources) {}

namespace {

// The button owns its picture for the life of its window; loading again shows the same one.
BOOL loadButtonPicture(CButton& button, int pictureId) {
    // Returns FALSE without change when the picture is missing or the window gone. An existing
    // ownBitmap is reused, so calling AutoLoad again only points the same bitmap at the picture;
    // the window frees it when it is destroyed.
    HWND window = button.m_hWnd;
    const CadResource* found = cadFindResource(cadui::hostLibraryModule(), RT_BITMAP, pictureId);
    if (!cadui::isWindow(window) || found == nullptr) return FALSE;
    if (!window->ownBitmap) window->ownBitmap = std::make_unique<HBITMAP__>();
    window->ownBitmap->picture = static_cast<const cadui::res::Picture*>(found->data);
    window->ownBitmap->resourceId = pictureId;
    button.SetBitmap(window->ownBitmap.get());
    return TRUE;
}

}  // namespace

BOOL CAcUiPickButton::AutoLoad() { return loadButtonPicture(*this, cadui::kPickButtonBitmap); }

BOOL CAcUiSelectButton::AutoLoad() { return loadButtonPicture(*this, cadui::kSelectButtonBitmap); }
