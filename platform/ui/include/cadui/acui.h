// The host's dialog library: dialog classes that keep the host's keyboard focus rules, edits, list boxes,
// and the pick and select buttons with their pictures. It stands on the dialog framework alone.
#pragma once

#include "cadui/afx.h"

// Asked by the host of a dialog that wants to keep the keyboard focus; a dialog that maps it returns TRUE.
inline constexpr UINT WM_ACAD_KEEPFOCUS = 0x7101;

// Initialises the library for a module; the pictures of its buttons are its own resources.
BOOL InitAcUiDLL();

class CAdUiBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CAdUiBaseDialog)

public:
    // The template is looked up in `resources`, or in the current resource module when it is null.
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
    INT_PTR DoModal() override;

protected:
    // The library's activation handling, then the default processing.
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    DECLARE_MESSAGE_MAP()
};

class CAdUiDialog : public CAdUiBaseDialog {
    DECLARE_DYNAMIC(CAdUiDialog)

public:
    explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

protected:
    DECLARE_MESSAGE_MAP()
};

class CAcUiDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAcUiDialog)

public:
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);

protected:
    DECLARE_MESSAGE_MAP()
};

class CAcUiEdit : public CEdit {
    DECLARE_DYNAMIC(CAcUiEdit)
};

class CAdUiListBox : public CListBox {
    DECLARE_DYNAMIC(CAdUiListBox)
};

// Buttons that show the library's pictures once AutoLoad has loaded them.
class CAcUiPickButton : public CButton {
    DECLARE_DYNAMIC(CAcUiPickButton)

public:
    virtual BOOL AutoLoad();
};

class CAcUiSelectButton : public CAcUiPickButton {
    DECLARE_DYNAMIC(CAcUiSelectButton)

public:
    BOOL AutoLoad() override;
};

namespace cadui {
// The ids of the library's own pictures.
inline constexpr int kPickButtonBitmap = 30001;
inline constexpr int kSelectButtonBitmap = 30002;
// The library's own module, where its pictures are.
HINSTANCE hostLibraryModule();
}  // namespace cadui
