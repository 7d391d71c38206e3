/*
 * Runs dialogs built from dialog templates, either modal through DoModal or modeless through
 * Create, and moves data between dialog members and their controls. Both paths create the window
 * with createFromTemplate and send WM_INITDIALOG. DefWindowProc routes that message to
 * OnInitDialog, which fills lists from the DLGINIT resource and pushes member values out; a
 * nonzero answer gives the first tab stop the focus. A modal run loops on the presenter until
 * EndDialog marks the dialog ended, which OnOK and OnCancel do with IDOK or IDCANCEL. DDX
 * functions go through CDataExchange, whose direction flag picks writing or reading, and whose
 * Fail aborts a read by throwing.
 */
#include "cadui/dialog.h"

#include <stdexcept>

#include "cad/resource.h"
#include "cadui/app.h"
#include "cadui/module.h"
#include "cadui/presenter.h"
#include "cadwin/numbers.h"
#include "internal.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_nIDTemplate(templateId) {}

CDialog::~CDialog() = default;

HWND CDialog::createFromTemplate(UINT templateId, CWnd* parent) {
    // The dialog's own template resources take precedence over the application's resource handle;
    // whichever is chosen is also passed to the created window.
    HINSTANCE resources = m_hTemplateResources != nullptr ? m_hTemplateResources : AfxGetResourceHandle();
    const CadResource* found = cadFindResource(resources, RT_DIALOG, static_cast<int>(templateId));
    if (found == nullptr) return nullptr;
    const auto& layout = *static_cast<const cadui::res::DialogTemplate*>(found->data);
    HWND window = cadui::createDialogWindow(layout, static_cast<int>(templateId), resources,
                                            parent != nullptr ? parent->m_hWnd : nullptr);
    // The window is attached to this object before WM_INITDIALOG is sent, so handlers already see
    // m_hWnd set.
    Attach(window);
    return window;
}

namespace {

// The focus a dialog starts with: its first control that takes the tab key.
void focusFirstControl(HWND dialog) {
    // A focus already set during WM_INITDIALOG is kept.
    if (!cadui::isWindow(dialog) || !dialog->dialog || dialog->dialog->focus != nullptr) return;
    for (const auto& child : dialog->children) {
        // Children are tried in their stored order; hidden or disabled tab stops are skipped.
        if ((child->style & WS_TABSTOP) && child->visible && child->enabled) {
            dialog->dialog->focus = child.get();
            return;
        }
    }
}

bool running(const cadui::WindowRef& dialog) {
    HWND window = dialog.get();
    // A destroyed window counts as not running, as does one on which EndDialog has run.
    return window != nullptr && !window->dialog->ended;
}

}  // namespace

INT_PTR CDialog::DoModal() {
    // A dialog object that already has a window cannot run again.
    if (m_hWnd != nullptr) return -1;
    // Without a parent the dialog belongs to the window that is active, and hands the activation back to it.
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : CWnd::GetActiveWindow();
    HWND window = createFromTemplate(m_nIDTemplate, owner);
    if (window == nullptr) return -1;
    const cadui::WindowRef dialog(window);
    window->dialog->modal = true;
    // Whatever ends the run, the window goes with it.
    struct Cleanup {
        const cadui::WindowRef& dialog;
        ~Cleanup() {
            if (HWND w = dialog.get()) cadui::destroyWindow(w);
        }
    } cleanup{dialog};

    // The dialog may end, or be destroyed, inside its WM_INITDIALOG handling, so it is shown only
    // while still running.
    if (cadui::sendMessage(window, WM_INITDIALOG) != 0) focusFirstControl(window);
    if (running(dialog)) {
        cadui::showWindow(window, SW_SHOW);
        cadui::runIdle();
    }
    while (running(dialog)) {
        cadui::presenter().runModal(*this);
        // The presenter can return without the dialog having ended.
        if (!running(dialog)) break;
        // Nothing more will come for the dialog: it is cancelled, and ended if its Cancel would not end it.
        cadui::sendMessage(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        if (running(dialog)) EndDialog(IDCANCEL);
    }
    // The result is read before Cleanup destroys the window; -1 means the window was destroyed
    // during the run.
    return dialog.alive() ? dialog.get()->dialog->result : -1;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (m_hWnd != nullptr) return FALSE;
    HWND window = createFromTemplate(templateId, parent);
    if (window == nullptr) return FALSE;
    // The template id and parent are stored only after creation succeeds.
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    const cadui::WindowRef dialog(window);
    if (cadui::sendMessage(window, WM_INITDIALOG) != 0) focusFirstControl(window);
    // Shown only when the template asks for WS_VISIBLE and the window survived its initialisation.
    if (dialog.alive() && (window->style & WS_VISIBLE)) cadui::showWindow(window, SW_SHOW);
    cadui::runIdle();
    return TRUE;
}

void CDialog::EndDialog(int result) {
    // Ending does not destroy the window: it records the result and hides the window, and
    // DoModal's loop sees the ended flag.
    if (!cadui::isWindow(m_hWnd) || !m_hWnd->dialog) return;
    m_hWnd->dialog->ended = true;
    m_hWnd->dialog->result = result;
    cadui::showWindow(m_hWnd, SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
    ExecuteDlgInit(m_nIDTemplate);
    // Member values go out only after the DLGINIT items are in the lists, so a stored list index
    // can select one of them. Returning TRUE asks for the default focus.
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::ExecuteDlgInit(UINT templateId) {
    if (!cadui::isWindow(m_hWnd) || !m_hWnd->dialog) return FALSE;
    const CadResource* found =
        cadFindResource(m_hWnd->dialog->resources, RT_DLGINIT, static_cast<int>(templateId));
    // A template without a DLGINIT resource is not an error.
    if (found == nullptr) return TRUE;
    const auto& init = *static_cast<const cadui::res::DialogInit*>(found->data);
    for (int i = 0; i < init.count; ++i) {
        const cadui::res::DialogInitEntry& entry = init.entries[i];
        HWND list = cadui::findControl(m_hWnd, entry.controlId);
        // Entries for controls the dialog lacks are skipped.
        if (list == nullptr) continue;
        // The entry's message tells a combo box from a list box, and that decides which sort style
        // of the control is checked.
        const DWORD sortStyle = entry.message == CB_ADDSTRING ? CBS_SORT : LBS_SORT;
        cadui::addItem(list, entry.text, (list->style & sortStyle) != 0);
    }
    return TRUE;
}

void CDialog::MapDialogRect(LPRECT rect) const {
    // Converts from dialog units using the dialog's own unit scale; without a dialog the rectangle
    // is left as it is.
    if (rect == nullptr || !cadui::isWindow(m_hWnd) || !m_hWnd->dialog) return;
    *rect = m_hWnd->dialog->units.toPixels(*rect);
}

void CDialog::SetDefID(UINT id) {
    if (!cadui::isWindow(m_hWnd) || !m_hWnd->dialog) return;
    // The default push button's look moves with the default.
    for (const auto& child : m_hWnd->children) {
        if (child->kind != cadui::WindowKind::Button) continue;
        const UINT type = cadui::buttonType(child.get());
        // Any button currently styled as the default push button goes back to a plain push button.
        if (type == BS_DEFPUSHBUTTON) child->style = (child->style & ~BS_TYPEMASK) | BS_PUSHBUTTON;
        if (child->id == static_cast<int>(id) && type == BS_PUSHBUTTON) {
            child->style = (child->style & ~BS_TYPEMASK) | BS_DEFPUSHBUTTON;
        }
    }
    // The id is stored even when no push button carries it.
    m_hWnd->dialog->defaultId = static_cast<int>(id);
}

DWORD CDialog::GetDefID() const {
    if (!cadui::isWindow(m_hWnd) || !m_hWnd->dialog) return 0;
    constexpr DWORD kHasDefaultId = 0x534B;
    // The high word is the kHasDefaultId marker and the low word is the id cut to 16 bits, so an
    // id of 1 gives 0x534B0001.
    return (kHasDefaultId << 16) | static_cast<WORD>(m_hWnd->dialog->defaultId);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control != nullptr) control->SetFocus();
}

BOOL CDialog::OnCmdMsg(UINT id, int code) {
    // Commands left unhandled by the window's own chain go on to the application object.
    if (CWnd::OnCmdMsg(id, code)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(id, code);
}

void CDialog::OnOK() {
    // A refused field keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The return value decides, in DoModal and Create, whether the first tab stop gets the focus.
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------------------
// Data exchange

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
    HWND control = cadui::findControl(m_pDlgWnd != nullptr ? m_pDlgWnd->m_hWnd : nullptr, id);
    if (control == nullptr) {
        const int dialogId =
            m_pDlgWnd != nullptr && cadui::isWindow(m_pDlgWnd->m_hWnd) && m_pDlgWnd->m_hWnd->dialog
                ? m_pDlgWnd->m_hWnd->dialog->templateId
                : 0;
        // A DDX call for an id with no control is a program error. The exception names the
        // template id, or 0 without a dialog, and the control id.
        throw std::logic_error("data exchange: dialog " + std::to_string(dialogId) + " has no control " +
                               std::to_string(id));
    }
    // Remembered so that Fail can put the focus back on the refused field.
    m_idLastControl = id;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_pDlgWnd != nullptr) {
        // The focus moves to the refused control only when reading from controls.
        if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) control->SetFocus();
    }
    // Always throws, so no code after a Fail call runs.
    throw cadui::ExchangeRefused{};
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    HWND window = pDX->PrepareCtrl(id);
    // A C++ control object already bound to a window stays as it is, but the control must still
    // exist.
    if (control.m_hWnd == nullptr) control.Attach(window);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    HWND edit = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = cadui::windowText(edit);
    else
        cadui::setWindowText(edit, value.str());
}

namespace {

// A number in an edit: shown in its format; read by the number rule, or refused with the framework's message.
template <class Number, class Parse, class Format>
void exchangeNumber(CDataExchange* pDX, int id, Number& value, Parse parse, Format format,
                    const char* refusal) {
    HWND edit = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        cadui::setWindowText(edit, format(value));
        return;
    }
    // parse gives an empty optional for text that is not a valid number.
    const std::optional<Number> read = parse(cadui::windowText(edit));
    if (!read) {
        AfxMessageBox(refusal, MB_ICONEXCLAMATION);
        pDX->Fail();
    }
    // Reached only when parsing succeeded, because Fail throws.
    value = *read;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    exchangeNumber(
        pDX, id, value, cadwin::parseInt, [](int v) { return std::to_string(v); }, cadui::kNotAnInteger);
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    exchangeNumber(pDX, id, value, cadwin::parseReal, cadwin::formatG15, cadui::kNotANumber);
}

namespace {

void exchangeIndex(CDataExchange* pDX, int id, int& index) {
    HWND list = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        index = list->selection;
    } else {
        // An index outside the item list means no selection: with 3 items, both 5 and -2 set -1.
        list->selection = index >= 0 && index < static_cast<int>(list->items.size()) ? index : -1;
    }
}

}  // namespace

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    exchangeIndex(pDX, id, index);
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) {
    exchangeIndex(pDX, id, index);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    HWND first = pDX->PrepareCtrl(id);
    // When no button is checked, the value read is -1.
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    // Buttons are numbered from 0 in group order, starting at the control id; if several are
    // checked, the last one wins.
    for (HWND button : cadui::radioGroup(first)) {
        if (pDX->m_bSaveAndValidate) {
            if (button->check == BST_CHECKED) value = index;
        } else {
            // A value outside the group unchecks every button.
            button->check = index == value ? BST_CHECKED : BST_UNCHECKED;
        }
        ++index;
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    // The check state is copied as is in both directions, with no range check.
    HWND button = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(button->check);
    else
        button->check = static_cast<UINT>(value);
}

// ---------------------------------------------------------------------------------------------------------
// Message boxes

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    // The help id is ignored; the box gets an empty caption and no owner, and a null text shows as
    // empty.
    return cadui::showMessageBox(cadui::MessageBoxRequest{text ? text : "", "", type, nullptr});
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
    CString text;
    // A missing string resource leaves the text empty.
    text.LoadString(promptId);
    return AfxMessageBox(text, type, helpId);
}
