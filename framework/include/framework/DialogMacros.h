// What the parameter dialog classes declare and define alike, as macros: a dialog is still its own class with
// its exact base and its members in their order, and these write the members every dialog of a family has.
//
// - PARAMETER_DIALOG_EXCHANGE_AND_OK: DoDataExchange from an exchange table, and OK that sets the accepted
//   flag and ends the dialog.
// - HOST_DIALOG: a dialog on the host's dialog library carries its run-time class and answers the host's
//   keep-focus message.
// - HOST_PARAMETER_DIALOG: the usual dialog on CAcUiDialog, built with its parent and the module's instance,
//   exchanging from paramdlg::tables<Class>(), with its message map.
// - VALIDATING_DIALOG: a ValidateInputs, run by one change handler per watched edit, all alike, which clear
//   the warning when it passes.
#pragma once

#include <type_traits>

#include "cadui/acui.h"
#include "framework/ParameterDialog.h"

#define PARAMETER_DIALOG_EXCHANGE_AND_OK()            \
protected:                                            \
    void DoDataExchange(CDataExchange* pDX) override; \
    afx_msg void OnOK() override;

// The dialogs on the host's dialog library run their base's exchange first.
#define PARAMETER_DIALOG_EXCHANGE_AND_OK_DEFINITIONS(Class, Base, exchangeSteps)            \
    void Class::DoDataExchange(CDataExchange* pDX) {                                        \
        if constexpr (std::is_base_of_v<CAdUiBaseDialog, Class>) Base::DoDataExchange(pDX); \
        paramdlg::Exchange<Class>(*this, pDX, exchangeSteps);                               \
    }                                                                                       \
    void Class::OnOK() {                                                                    \
        paramdlg::AcceptAndClose(*this, [this] { Base::OnOK(); });                          \
    }

#define HOST_DIALOG(Class) \
    DECLARE_DYNAMIC(Class) \
                           \
protected:                 \
    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);

#define HOST_DIALOG_DEFINITIONS(Class, Base)         \
    IMPLEMENT_DYNAMIC(Class, Base)                   \
    LRESULT Class::OnAcadKeepFocus(WPARAM, LPARAM) { \
        return TRUE;                                 \
    }

#define HOST_PARAMETER_DIALOG(Class)                                        \
    HOST_DIALOG(Class)                                                      \
                                                                            \
public:                                                                     \
    explicit Class(CWnd* pParent = nullptr, HINSTANCE hInstance = nullptr); \
    PARAMETER_DIALOG_EXCHANGE_AND_OK()                                      \
    DECLARE_MESSAGE_MAP()

#define HOST_PARAMETER_DIALOG_DEFINITIONS(Class, Template)                                          \
    HOST_DIALOG_DEFINITIONS(Class, CAcUiDialog)                                                     \
    Class::Class(CWnd* pParent, HINSTANCE hInstance) : CAcUiDialog(Template, pParent, hInstance) {} \
    PARAMETER_DIALOG_EXCHANGE_AND_OK_DEFINITIONS(Class, CAcUiDialog, paramdlg::tables<Class>().exchange)

#define VALIDATING_DIALOG()                                  \
public:                                                      \
    bool ValidateInputs();                                   \
                                                             \
protected:                                                   \
    template <int Edit>                                      \
    afx_msg void OnEditChange() {                            \
        if (ValidateInputs()) paramdlg::ClearWarning(*this); \
    }

// A ValidateInputs that runs the dialog's one check, the first of its tables.
#define VALIDATING_DIALOG_DEFINITIONS(Class) \
    bool Class::ValidateInputs() {           \
        return paramdlg::Validate(*this, 0); \
    }
