/*
 * Models windows in memory as a tree of HWND__ nodes: top-level dialogs and frames are owned by
 * one global model, and controls by their parent's children list. Each node gets a fresh serial
 * when it enters the live set, so a WindowRef can tell its own window from a destroyed one or from
 * a new node at the same address. Sent messages go straight to the window's CWnd, which is the
 * attached object or a wrapper made on first use. Posted messages wait in a queue until runIdle,
 * which also paints visible top-level windows that need it.
 */
#include "cadui/window.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "cad/resource.h"
#include "cadui/controls.h"
#include "cadui/menu.h"
#include "internal.h"

HWND__::HWND__() = default;
HWND__::~HWND__() = default;

namespace cadui {

namespace {

struct Posted {
    // Held as a WindowRef, so a message whose window is destroyed before delivery is dropped.
    WindowRef window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct Model {
    std::vector<std::unique_ptr<HWND__>> topLevel;  // oldest first
    // The nodes that are currently valid; isWindow and WindowRef::alive both check here.
    std::unordered_set<const HWND__*> live;
    // Starting at 1 keeps every serial apart from the 0 that a WindowRef to null holds.
    std::uint64_t nextSerial = 1;
    // Cleared by finish, so it never names a freed node.
    HWND active = nullptr;
    std::deque<Posted> posted;
};

// Never destroyed: windows may still be torn down by modules' destructors at exit.
Model& model() {
    static auto* instance = new Model;
    return *instance;
}

// Rounds halves away from zero: mulDiv(5, 3, 2) gives (15 + 1) / 2 = 8, and mulDiv(-5, 3, 2) gives
// -8. The product is taken in 64 bits before dividing. The denominator must not be zero.
int mulDiv(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

void enter(HWND__* node) {
    // The serial is set before the node counts as live, so a WindowRef taken afterwards always
    // sees the final value.
    node->serial = model().nextSerial++;
    model().live.insert(node);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Bytes are compared through tolower, so "BUTTON" matches "Button".
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

WindowKind kindOfClass(std::string_view className) {
    if (equalsIgnoringCase(className, "Button")) return WindowKind::Button;
    if (equalsIgnoringCase(className, "Edit")) return WindowKind::Edit;
    if (equalsIgnoringCase(className, "Static")) return WindowKind::Static;
    if (equalsIgnoringCase(className, "ComboBox")) return WindowKind::ComboBox;
    if (equalsIgnoringCase(className, "ListBox")) return WindowKind::ListBox;
    // Any class not listed, including an empty name, is Other.
    return WindowKind::Other;
}

bool isTopLevel(HWND window) {
    // Only dialogs and frames sit in the model's top-level list; everything else hangs under a
    // parent.
    return window->kind == WindowKind::Dialog || window->kind == WindowKind::Frame;
}

// Takes the node out of its owner's list, for freeing.
std::unique_ptr<HWND__> extract(HWND window) {
    auto take = [window](std::vector<std::unique_ptr<HWND__>>& list) -> std::unique_ptr<HWND__> {
        auto found = std::find_if(list.begin(), list.end(),
                                  [window](const auto& item) { return item.get() == window; });
        // A node found in neither list gives null, and finish then has nothing to free.
        if (found == list.end()) return nullptr;
        std::unique_ptr<HWND__> node = std::move(*found);
        list.erase(found);
        return node;
    };
    if (!isTopLevel(window) && window->parent != nullptr) return take(window->parent->children);
    return take(model().topLevel);
}

// The window's end: its object lets go of it and gets PostNcDestroy, then the node is freed.
void finish(HWND window) {
    Model& m = model();
    // The window leaves the live set first, so that isWindow already fails for it while
    // PostNcDestroy runs.
    m.live.erase(window);
    if (m.active == window) m.active = nullptr;
    // A dialog whose focus is this control loses that focus, so focus never points at a freed
    // node.
    if (HWND dialog = window->parent;
        dialog != nullptr && dialog->dialog && dialog->dialog->focus == window) {
        dialog->dialog->focus = nullptr;
    }
    // The node is held here until finish returns, so window stays readable while the object's
    // PostNcDestroy runs, and is freed afterwards.
    std::unique_ptr<HWND__> node = extract(window);
    if (node && node->wrapper) node->wrapper->m_hWnd = nullptr;
    if (CWnd* object = window->attached) {
        window->attached = nullptr;
        object->m_hWnd = nullptr;
        WindowAccess::postNcDestroy(*object);  // may delete the object
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------

int DialogUnits::x(int units) const { return mulDiv(units, baseX, 4); }
// x is units * baseX / 4 and y is units * baseY / 8, so with bases {8, 16}, ten units become 20
// pixels both ways.
int DialogUnits::y(int units) const { return mulDiv(units, baseY, 8); }

RECT DialogUnits::toPixels(const RECT& units) const {
    return RECT{x(units.left), y(units.top), x(units.right), y(units.bottom)};
}

DialogUnits dialogUnits(std::string_view fontFace, int pointSize) {
    // Without a font face or with a size of zero or below, the bases are 8 and 16.
    if (fontFace.empty() || pointSize <= 0) return DialogUnits{8, 16};
    // Points become pixels at 96 per 72: 8 points gives (768 + 36) / 72 = 11 pixels high, and the
    // base width is (11 + 1) / 2 = 6.
    const int height = mulDiv(pointSize, 96, 72);
    return DialogUnits{(height + 1) / 2, height};
}

// A null window gets serial 0.
WindowRef::WindowRef(HWND window) : m_window(window), m_serial(window != nullptr ? window->serial : 0) {}

bool WindowRef::alive() const {
    // Both checks are needed: a freed address can come back as a new node, but that node carries a
    // newer serial.
    return m_window != nullptr && model().live.contains(m_window) && m_window->serial == m_serial;
}

// Builds a hidden dialog and its controls from the template, with the owner as parent. Controls
// are kept in template order, which is the order radioGroup walks. The controls enter the live set
// before the dialog, and the dialog joins the top-level list last.
HWND createDialogWindow(const res::DialogTemplate& layout, int templateId, HINSTANCE resources, HWND owner) {
    auto node = std::make_unique<HWND__>();
    node->kind = WindowKind::Dialog;
    node->className = "#32770";
    node->text = layout.caption ? layout.caption : "";
    node->style = layout.style;
    node->exStyle = layout.exStyle;
    node->enabled = (layout.style & WS_DISABLED) == 0;
    node->visible = false;
    node->parent = owner;
    node->dialog = std::make_unique<HWND__::DialogState>();
    HWND__::DialogState& state = *node->dialog;
    state.layout = &layout;
    state.templateId = templateId;
    state.resources = resources;
    state.units = (layout.style & DS_SETFONT)
                      ? dialogUnits(layout.fontFace ? layout.fontFace : "", layout.fontPointSize)
                      : DialogUnits{};
    node->unitRect = RECT{layout.x, layout.y, layout.x + layout.cx, layout.y + layout.cy};
    node->pixelRect = state.units.toPixels(node->unitRect);
    bool defaultFound = false;
    for (int i = 0; i < layout.controlCount; ++i) {
        const res::ControlTemplate& c = layout.controls[i];
        auto child = std::make_unique<HWND__>();
        child->kind = kindOfClass(c.className ? c.className : "");
        child->className = c.className ? c.className : "";
        child->text = c.text ? c.text : "";
        child->id = c.id;
        child->style = c.style;
        child->exStyle = c.exStyle;
        child->enabled = (c.style & WS_DISABLED) == 0;
        child->visible = (c.style & WS_VISIBLE) != 0;
        child->parent = node.get();
        child->unitRect = RECT{c.x, c.y, c.x + c.cx, c.y + c.cy};
        child->pixelRect = state.units.toPixels(child->unitRect);
        // A picture static gets its image only when imageId is not negative. A bitmap it finds is
        // owned by the node through ownBitmap, and a resource that is not found leaves no bitmap.
        if (child->kind == WindowKind::Static && c.imageId >= 0) {
            const DWORD type = c.style & SS_TYPEMASK;
            if (type == SS_BITMAP) {
                if (const CadResource* picture = cadFindResource(resources, RT_BITMAP, c.imageId)) {
                    child->ownBitmap = std::make_unique<HBITMAP__>();
                    child->ownBitmap->picture = static_cast<const res::Picture*>(picture->data);
                    child->ownBitmap->resourceId = c.imageId;
                    child->bitmap = child->ownBitmap.get();
                }
            } else if (type == SS_ICON) {
                child->icon = LoadIcon(resources, MAKEINTRESOURCE(static_cast<UINT>(c.imageId)));
            }
        }
        // Only the first BS_DEFPUSHBUTTON in template order becomes the dialog's default; later
        // ones are ignored.
        if (!defaultFound && child->kind == WindowKind::Button &&
            buttonType(child.get()) == BS_DEFPUSHBUTTON) {
            state.defaultId = c.id;
            defaultFound = true;
        }
        enter(child.get());
        node->children.push_back(std::move(child));
    }
    HWND window = node.get();
    enter(window);
    model().topLevel.push_back(std::move(node));
    return window;
}

HWND createFrameWindow(std::string caption) {
    auto node = std::make_unique<HWND__>();
    node->kind = WindowKind::Frame;
    node->className = "Frame";
    node->text = std::move(caption);
    node->style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    // A frame is visible from creation but is not activated here.
    node->visible = true;
    HWND window = node.get();
    enter(window);
    model().topLevel.push_back(std::move(node));
    return window;
}

bool isWindow(HWND window) { return window != nullptr && model().live.contains(window); }

bool destroyWindow(HWND window) {
    // The destroying flag makes a second destroyWindow from inside a handler return false.
    if (!isWindow(window) || window->destroying) return false;
    window->destroying = true;
    const WindowRef self(window);
    // Hiding comes first, which can move activation to a visible owner before WM_DESTROY is sent.
    if (isTopLevel(window) && window->visible) showWindow(window, SW_HIDE);
    if (self.alive()) sendMessage(window, WM_DESTROY);
    std::vector<WindowRef> children;
    // The children are captured as refs before any handler runs, because handlers may destroy
    // windows. The parent gets WM_DESTROY first, then each direct child; the children are finished
    // before the parent.
    for (const auto& child : window->children) children.emplace_back(child.get());
    for (const WindowRef& child : children) {
        if (child.alive()) sendMessage(child.get(), WM_DESTROY);
    }
    for (const WindowRef& child : children) {
        if (child.alive()) finish(child.get());
    }
    if (self.alive()) finish(window);
    return true;
}

std::vector<HWND> topLevelWindows() {
    std::vector<HWND> windows;
    // This is a copy, so a caller may destroy windows while it walks the list.
    for (const auto& node : model().topLevel) windows.push_back(node.get());
    return windows;
}

HWND findControl(HWND dialog, int id) {
    if (!isWindow(dialog)) return nullptr;
    // Only direct children are searched, and the first one with the id wins.
    for (const auto& child : dialog->children) {
        if (child->id == id) return child.get();
    }
    return nullptr;
}

HWND dialogOf(HWND window) {
    if (window == nullptr) return nullptr;
    // A dialog, or any window with no parent, is its own dialog; any other window's dialog is its
    // parent.
    return window->kind == WindowKind::Dialog || window->parent == nullptr ? window : window->parent;
}

CWnd* objectOf(HWND window) {
    if (!isWindow(window)) return nullptr;
    if (window->attached != nullptr) return window->attached;
    if (!window->wrapper) {
        // A window with no attached object gets one wrapper, made on the first call and kept on
        // the node; finish clears that wrapper's m_hWnd.
        window->wrapper = makeWrapper(window);
        window->wrapper->m_hWnd = window;
    }
    return window->wrapper.get();
}

LRESULT sendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = objectOf(window);
    // A dead window gets nothing and the call returns 0.
    if (object == nullptr) return 0;
    return WindowAccess::call(*object, message, wParam, lParam);
}

void postMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    model().posted.push_back(Posted{WindowRef(window), message, wParam, lParam});
}

void runIdle() {
    Model& m = model();
    // Messages posted while delivering are delivered too, within a bound that a loop of posts cannot pass.
    for (int delivered = 0; !m.posted.empty() && delivered < 10000; ++delivered) {
        const Posted next = m.posted.front();
        m.posted.pop_front();
        if (next.window.alive()) sendMessage(next.window.get(), next.message, next.wParam, next.lParam);
    }
    std::vector<WindowRef> windows;
    for (const auto& node : m.topLevel) windows.emplace_back(node.get());
    for (const WindowRef& ref : windows) {
        HWND window = ref.get();
        if (window == nullptr) continue;
        // Only top-level windows are painted; a child's mark is cleared without sending it
        // WM_PAINT.
        for (const auto& child : window->children) child->needsPaint = false;
        if (window->visible && window->needsPaint) {
            window->needsPaint = false;
            sendMessage(window, WM_PAINT);
        }
    }
}

LRESULT defaultProcessing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!isWindow(window)) return 0;
    switch (message) {
        // A picture static shows the bitmap or icon it is given (the caller keeps owning it) and hands back
        // the one it showed before.
        case STM_SETIMAGE:
        case STM_GETIMAGE: {
            if (window->kind != WindowKind::Static) return 0;
            // Both messages return the image shown before; an image type other than bitmap or icon
            // returns 0 and changes nothing.
            const LRESULT previous = wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(window->bitmap)
                                     : wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(window->icon)
                                                            : 0;
            if (message == STM_SETIMAGE && wParam == IMAGE_BITMAP) {
                window->bitmap = reinterpret_cast<HBITMAP>(lParam);
                invalidate(window);
            } else if (message == STM_SETIMAGE && wParam == IMAGE_ICON) {
                window->icon = reinterpret_cast<HICON>(lParam);
                invalidate(window);
            }
            return previous;
        }
        case WM_PAINT:
            window->needsPaint = false;
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are masked off before it is compared with
            // SC_CLOSE.
            if ((wParam & 0xFFF0) == SC_CLOSE) sendMessage(window, WM_CLOSE);
            return 0;
        case WM_CLOSE:
            // A dialog's close box is its Cancel button, unless that button is disabled.
            if (window->kind == WindowKind::Dialog) {
                HWND cancel = findControl(window, IDCANCEL);
                if (cancel == nullptr || cancel->enabled) {
                    sendMessage(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                                reinterpret_cast<LPARAM>(cancel));
                }
            }
            return 0;
        case WM_QUERYDRAGICON:
            // Only a dialog has a drag icon, its big icon; any other window returns 0.
            return window->dialog ? reinterpret_cast<LRESULT>(window->dialog->bigIcon) : 0;
        default:
            return 0;
    }
}

HWND activeWindow() { return model().active; }

void activate(HWND window, UINT how) {
    Model& m = model();
    // Passing null deactivates the current window without activating another.
    if (window != nullptr && !isWindow(window)) return;
    if (window == m.active) return;
    HWND previous = m.active;
    m.active = window;
    if (previous != nullptr && isWindow(previous)) {
        sendMessage(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(window));
    }
    // If the previous window's WA_INACTIVE handler activated some other window, m.active has
    // changed, and this window is not told that it became active.
    if (window != nullptr && m.active == window && isWindow(window)) {
        sendMessage(window, WM_ACTIVATE, MAKEWPARAM(how, 0), reinterpret_cast<LPARAM>(previous));
    }
}

void showWindow(HWND window, int command) {
    if (!isWindow(window)) return;
    if (command == SW_HIDE) {
        // Hiding the active top-level window passes activation to its owner if that owner is live
        // and visible, otherwise to nobody.
        if (!window->visible) return;
        window->visible = false;
        if (isTopLevel(window) && model().active == window) {
            HWND owner = window->parent;
            activate(isWindow(owner) && owner->visible ? owner : nullptr);
        }
        return;
    }
    const bool wasVisible = window->visible;
    window->visible = true;
    // Only a window that was hidden is marked for painting.
    if (!wasVisible) invalidate(window);
    // SW_SHOWNA, SW_SHOWNOACTIVATE and SW_SHOWMINNOACTIVE show a window without activating it; any
    // other command activates it.
    const bool activates =
        command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE;
    if (isTopLevel(window) && activates) activate(window);
}

std::string windowText(HWND window) {
    if (!isWindow(window)) return {};
    if (window->kind == WindowKind::ComboBox && isDropDownList(window)) {
        const int selection = window->selection;
        // A drop-down list with no selection, or one out of range, reads as empty.
        if (selection < 0 || selection >= static_cast<int>(window->items.size())) return {};
        return window->items[static_cast<std::size_t>(selection)].text;
    }
    return window->text;
}

void setWindowText(HWND window, std::string_view text) {
    if (!isWindow(window)) return;
    if (window->kind == WindowKind::ComboBox && isDropDownList(window)) {
        // A drop-down list shows one of its items: the text selects the item that reads so.
        for (std::size_t i = 0; i < window->items.size(); ++i) {
            // The last item that matches wins. If none matches, the selection stays as it was, and
            // a drop-down list's own text is never changed.
            if (window->items[i].text == text) window->selection = static_cast<int>(i);
        }
        return;
    }
    window->text = std::string(text);
    // Setting the text clears textSelected, and an edit control then reports EN_CHANGE to its
    // parent.
    window->textSelected = false;
    if (window->kind == WindowKind::Edit) notifyParent(window, EN_CHANGE);
}

void setEnabled(HWND window, bool enabled) {
    if (!isWindow(window)) return;
    window->enabled = enabled;
}

void invalidate(HWND window) {
    if (!isWindow(window)) return;
    // invalidations counts every call, while needsPaint only marks the window until the next
    // paint.
    ++window->invalidations;
    window->needsPaint = true;
}

void notifyParent(HWND control, UINT code) {
    if (!isWindow(control)) return;
    HWND dialog = control->parent;
    // While an ExchangeScope is open on the dialog, controls send it no notifications, so text
    // written during data exchange does not set off change handlers.
    if (!isWindow(dialog) || (dialog->dialog && dialog->dialog->exchanging > 0)) return;
    sendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control->id), code),
                reinterpret_cast<LPARAM>(control));
}

ExchangeScope::ExchangeScope(HWND dialog) : m_dialog(dialog) {
    // Scopes nest by counting. A dialog that is gone when the scope ends is not decremented.
    if (HWND window = m_dialog.get(); window != nullptr && window->dialog) ++window->dialog->exchanging;
}

ExchangeScope::~ExchangeScope() {
    if (HWND window = m_dialog.get(); window != nullptr && window->dialog) --window->dialog->exchanging;
}

// A null window has type 0.
UINT buttonType(HWND window) { return window != nullptr ? window->style & BS_TYPEMASK : 0; }

bool isPushButton(HWND window) {
    if (window == nullptr || window->kind != WindowKind::Button) return false;
    const UINT type = buttonType(window);
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW || type == BS_PUSHBOX ||
           type == BS_USERBUTTON;
}

bool isCheckBox(HWND window) {
    if (window == nullptr || window->kind != WindowKind::Button) return false;
    const UINT type = buttonType(window);
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool isRadioButton(HWND window) {
    if (window == nullptr || window->kind != WindowKind::Button) return false;
    const UINT type = buttonType(window);
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

std::vector<HWND> radioGroup(HWND button) {
    std::vector<HWND> group;
    if (!isWindow(button) || button->parent == nullptr) return group;
    const auto& siblings = button->parent->children;
    auto at =
        std::find_if(siblings.begin(), siblings.end(), [button](const auto& c) { return c.get() == button; });
    if (at == siblings.end()) return group;
    auto start = at;
    while (start != siblings.begin() && ((*start)->style & WS_GROUP) == 0) --start;
    for (auto it = start; it != siblings.end(); ++it) {
        if (it != start && ((*it)->style & WS_GROUP) != 0) break;
        if (isRadioButton(it->get())) group.push_back(it->get());
    }
    return group;
}

// The low two style bits give the combo box's type.
bool isDropDownList(HWND combo) { return combo != nullptr && (combo->style & 0x3) == CBS_DROPDOWNLIST; }

}  // namespace cadui
