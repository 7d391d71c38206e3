/*
 * Wraps the cadui window handles in CWnd objects and routes messages to them. A wrapper and its
 * handle point at each other through m_hWnd and the handle's attached field, and Attach, Detach
 * and the destructor keep both sides in step. Messages come in through WindowAccess::call, which
 * records each one on a shared stack so that Default() can pass the innermost message on to
 * DefWindowProc. WindowProc first tries OnWndMsg (commands, then the message map) and uses default
 * processing otherwise. Most accessors check isWindow first and answer zero, null or FALSE for a
 * dead window; visibility and enablement live in the handle's flags, not in its style bits.
 */
#include "cadui/wnd.h"

#include <cstring>
#include <vector>

#include "cadui/dialog.h"
#include "cadui/exception.h"
#include "cadui/presenter.h"
#include "internal.h"

namespace cadui {

namespace {

// The messages being handled, innermost last: Default() answers the innermost.
std::vector<Message>& currentMessages() {
    // One stack, shared by every window: a handler that sends another message pushes a deeper
    // entry, and that entry is popped before control returns to it.
    static std::vector<Message> stack;
    return stack;
}

}  // namespace

// The message is pushed before WindowProc runs, so any Default() called inside a handler finds it.
LRESULT WindowAccess::call(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::vector<Message>& stack = currentMessages();
    stack.push_back(Message{message, wParam, lParam});
    // The guard pops the entry however WindowProc leaves, including through exceptions that the
    // catch below lets pass.
    struct Pop {
        std::vector<Message>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{stack};
    try {
        return window.WindowProc(message, wParam, lParam);
    } catch (const CException& error) {
        // The framework's standard error report: the handler's work ends here, the window's does not.
        error.ReportError(MB_ICONEXCLAMATION);
        // After a reported CException the message answers 0, as if it had been handled.
        return 0;
    }
}

// Picks the wrapper class from the handle's kind; every other kind, dialogs included, gets a plain
// CWnd. The new object is not attached to the handle.
std::unique_ptr<CWnd> makeWrapper(HWND window) {
    switch (window->kind) {
        case WindowKind::Button:
            return std::make_unique<CButton>();
        case WindowKind::Edit:
            return std::make_unique<CEdit>();
        case WindowKind::Static:
            return std::make_unique<CStatic>();
        case WindowKind::ComboBox:
            return std::make_unique<CComboBox>();
        case WindowKind::ListBox:
            return std::make_unique<CListBox>();
        default:
            return std::make_unique<CWnd>();
    }
}

}  // namespace cadui

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// Does nothing unless the handle is still live and still names this object, because otherwise
// another wrapper holds it.
CWnd::~CWnd() {
    HWND window = m_hWnd;
    if (window == nullptr || !cadui::isWindow(window) || window->attached != this) return;
    // The object goes before its window: a dialog's window goes with it, a control's stays without it.
    window->attached = nullptr;
    m_hWnd = nullptr;
    // Both links are cut first, so destroyWindow no longer sees this object as the handle's
    // wrapper.
    if (window->kind == cadui::WindowKind::Dialog) cadui::destroyWindow(window);
}

CWnd* CWnd::FromHandle(HWND window) { return cadui::objectOf(window); }

CWnd* CWnd::GetActiveWindow() { return FromHandle(cadui::activeWindow()); }

// Focus is tracked only in a dialog's data, so this answers null when the active window has none.
CWnd* CWnd::GetFocus() {
    HWND active = cadui::activeWindow();
    if (active == nullptr || !active->dialog) return nullptr;
    return FromHandle(active->dialog->focus);
}

// Takes the handle from any other wrapper by clearing that wrapper's m_hWnd, and releases its own
// previous handle first. Attaching the same handle again changes nothing, and a dead handle
// changes nothing and returns FALSE.
BOOL CWnd::Attach(HWND window) {
    if (!cadui::isWindow(window)) return FALSE;
    if (window->attached != nullptr && window->attached != this) window->attached->m_hWnd = nullptr;
    if (m_hWnd != nullptr && m_hWnd != window) Detach();
    window->attached = this;
    m_hWnd = window;
    return TRUE;
}

// Clears the handle's back link only if it still names this object; the old handle is returned
// even if it is dead.
HWND CWnd::Detach() {
    HWND window = m_hWnd;
    if (cadui::isWindow(window) && window->attached == this) window->attached = nullptr;
    m_hWnd = nullptr;
    return window;
}

// Fails as Attach does when findControl does not yield a live window.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr) return FALSE;
    return Attach(cadui::findControl(parent->m_hWnd, static_cast<int>(id)));
}

void CWnd::SetWindowText(LPCTSTR text) { cadui::setWindowText(m_hWnd, text ? text : ""); }

void CWnd::GetWindowText(CString& text) const { text = cadui::windowText(m_hWnd); }

int CWnd::GetWindowText(LPTSTR buffer, int size) const {
    if (buffer == nullptr || size <= 0) return 0;
    const std::string text = cadui::windowText(m_hWnd);
    // Copies at most size - 1 bytes, which leaves room for the terminator.
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    // Backs up past UTF-8 continuation bytes (10xxxxxx) so that no character is split. Example:
    // "a中" is 61 E4 B8 AD and size is 3; length starts at 2, text[2] = B8 is a continuation byte,
    // so length drops to 1 and only "a" is copied.
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

// The length is counted in bytes, not characters.
int CWnd::GetWindowTextLength() const { return static_cast<int>(cadui::windowText(m_hWnd).size()); }

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    cadui::setWindowText(cadui::findControl(m_hWnd, id), text ? text : "");
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    text = cadui::windowText(cadui::findControl(m_hWnd, id));
    return text.GetLength();
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(cadui::findControl(m_hWnd, id)); }

int CWnd::GetDlgCtrlID() const { return cadui::isWindow(m_hWnd) ? m_hWnd->id : 0; }

CWnd* CWnd::GetParent() const { return cadui::isWindow(m_hWnd) ? FromHandle(m_hWnd->parent) : nullptr; }

// The stored style's visible and disabled bits are replaced by the handle's current flags, so the
// answer follows ShowWindow and EnableWindow.
DWORD CWnd::GetStyle() const {
    if (!cadui::isWindow(m_hWnd)) return 0;
    DWORD style = m_hWnd->style & ~(WS_VISIBLE | WS_DISABLED);
    if (m_hWnd->visible) style |= WS_VISIBLE;
    if (!m_hWnd->enabled) style |= WS_DISABLED;
    return style;
}

// Returns the previous state, nonzero if the window was disabled, and not whether the call
// succeeded.
BOOL CWnd::EnableWindow(BOOL enable) {
    if (!cadui::isWindow(m_hWnd)) return FALSE;
    const BOOL wasDisabled = !m_hWnd->enabled;
    cadui::setEnabled(m_hWnd, enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return cadui::isWindow(m_hWnd) && m_hWnd->enabled; }

// Returns whether the window was visible before the command.
BOOL CWnd::ShowWindow(int command) {
    if (!cadui::isWindow(m_hWnd)) return FALSE;
    const BOOL wasVisible = m_hWnd->visible;
    cadui::showWindow(m_hWnd, command);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return cadui::isWindow(m_hWnd) && m_hWnd->visible; }

// The erase argument is ignored.
void CWnd::Invalidate(BOOL) { cadui::invalidate(m_hWnd); }

// Paints synchronously only when a paint is pending and the window is visible. The flag is cleared
// before WM_PAINT is sent, so whatever the handler leaves it at stands.
void CWnd::UpdateWindow() {
    if (cadui::isWindow(m_hWnd) && m_hWnd->needsPaint && m_hWnd->visible) {
        m_hWnd->needsPaint = false;
        cadui::sendMessage(m_hWnd, WM_PAINT);
    }
}

// Works on the dialog that holds this window; a visible dialog that is not active is activated
// first.
CWnd* CWnd::SetFocus() {
    HWND top = cadui::dialogOf(m_hWnd);
    if (!cadui::isWindow(top)) return nullptr;
    // The keyboard focus goes with the activation: focusing another window's control activates that window.
    if (top->visible && cadui::activeWindow() != top) cadui::activate(top);
    if (!top->dialog) return nullptr;
    CWnd* previous = FromHandle(top->dialog->focus);
    // Focusing the dialog itself records no focused control.
    top->dialog->focus = m_hWnd == top ? nullptr : m_hWnd;
    return previous;
}

CWnd* CWnd::SetActiveWindow() {
    CWnd* previous = GetActiveWindow();
    cadui::activate(m_hWnd);
    return previous;
}

// Only a handle with dialog data holds icons, one slot each for big and small; the previous icon
// is returned.
HICON CWnd::SetIcon(HICON icon, BOOL big) {
    if (!cadui::isWindow(m_hWnd) || !m_hWnd->dialog) return nullptr;
    HICON& slot = big ? m_hWnd->dialog->bigIcon : m_hWnd->dialog->smallIcon;
    HICON previous = slot;
    slot = icon;
    return previous;
}

HICON CWnd::GetIcon(BOOL big) const {
    if (!cadui::isWindow(m_hWnd) || !m_hWnd->dialog) return nullptr;
    return big ? m_hWnd->dialog->bigIcon : m_hWnd->dialog->smallIcon;
}

// The client rectangle starts at 0,0 and has the window's size: pixelRect {10,20,110,70} gives
// {0,0,100,50}. A dead window gives an all-zero rectangle.
void CWnd::GetClientRect(LPRECT rect) const {
    if (rect == nullptr) return;
    *rect = RECT{};
    if (!cadui::isWindow(m_hWnd)) return;
    rect->right = m_hWnd->pixelRect.right - m_hWnd->pixelRect.left;
    rect->bottom = m_hWnd->pixelRect.bottom - m_hWnd->pixelRect.top;
}

void CWnd::GetWindowRect(LPRECT rect) const {
    if (rect == nullptr) return;
    *rect = cadui::isWindow(m_hWnd) ? m_hWnd->pixelRect : RECT{};
}

// An unknown id is ignored, and the check value is stored as given.
void CWnd::CheckDlgButton(int id, UINT check) {
    if (HWND button = cadui::findControl(m_hWnd, id)) button->check = check;
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    HWND button = cadui::findControl(m_hWnd, id);
    return button != nullptr ? button->check : 0;
}

// Only direct children that are radio buttons with ids in the range are touched; a checkId outside
// the range unchecks all of them.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    if (!cadui::isWindow(m_hWnd)) return;
    for (const auto& child : m_hWnd->children) {
        if (child->id >= firstId && child->id <= lastId && cadui::isRadioButton(child.get())) {
            child->check = child->id == checkId ? BST_CHECKED : BST_UNCHECKED;
        }
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return cadui::sendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!cadui::isWindow(m_hWnd)) return FALSE;
    cadui::postMessage(m_hWnd, message, wParam, lParam);
    return TRUE;
}

// A null text or caption becomes an empty string.
int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return cadui::showMessageBox(
        cadui::MessageBoxRequest{text ? text : "", caption ? caption : "", type, m_hWnd});
}

BOOL CWnd::DestroyWindow() { return cadui::destroyWindow(m_hWnd); }

// The ExchangeScope stays in force for the whole exchange. A refusal turns into FALSE, and any
// other exception propagates.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    if (!cadui::isWindow(m_hWnd)) return FALSE;
    CDataExchange exchange(this, saveAndValidate);
    const cadui::ExchangeScope scope(m_hWnd);
    try {
        DoDataExchange(&exchange);
    } catch (const cadui::ExchangeRefused&) {
        return FALSE;
    }
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

// A WM_COMMAND counts as handled only if OnCommand accepts it, and then answers 0; other messages
// go to the message map.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        if (result != nullptr) *result = 0;
        return TRUE;
    }
    const cadui::MessageEntry* entry = FindEntry(message, 0, 0);
    if (entry == nullptr) return FALSE;
    const LRESULT answer = entry->handler(this, cadui::Message{message, wParam, lParam});
    if (result != nullptr) *result = answer;
    return TRUE;
}

// LOWORD carries the command id and HIWORD the notification code; lParam is not used.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) { return OnCmdMsg(LOWORD(wParam), HIWORD(wParam)); }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return cadui::defaultProcessing(m_hWnd, message, wParam, lParam);
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::PostNcDestroy() {}

// Passes the innermost message on to this window's default processing. Outside any
// WindowAccess::call, the stack is empty and the answer is 0.
LRESULT CWnd::Default() {
    const std::vector<cadui::Message>& stack = cadui::currentMessages();
    if (stack.empty()) return 0;
    const cadui::Message current = stack.back();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

// These handlers ignore their arguments, because Default() reads the message itself from the
// stack.
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
// The default answer's value is reinterpreted as a cursor handle.
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
