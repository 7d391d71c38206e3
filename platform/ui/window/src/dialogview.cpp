// A dialog's window: its controls at their template places, the dialog keys (Tab, arrows in a group,
// Enter, Escape) and the close box.
#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>

#include <algorithm>
#include <string>

#include "cadui/app.h"
#include "cadui/image.h"
#include "cadui/menu.h"

#include "caduiwindow/screen.h"
#include "paint.h"
#include "views.h"

namespace cadui::screen {

namespace {

int widthOf(HWND dialog) {
    return std::max(1, static_cast<int>(dialog->pixelRect.right - dialog->pixelRect.left));
}
int heightOf(HWND dialog) {
    return std::max(1, static_cast<int>(dialog->pixelRect.bottom - dialog->pixelRect.top));
}

bool usable(const ControlView* view) {
    HWND n = view->node();
    return n != nullptr && n->visible && n->enabled && view->focusable();
}

}  // namespace

DialogView::DialogView(HWND dialog) : Fl_Double_Window(widthOf(dialog), heightOf(dialog)), m_node(dialog) {
    color(paint::kFace);
    for (const auto& child : dialog->children) {
        if (ControlView* view = makeControlView(child.get(), dialog->dialog->units))
            m_controls.push_back(view);
    }
    end();
    size_range(w(), h(), w(), h());
    callback([](Fl_Widget* window, void*) { static_cast<DialogView*>(window)->onClose(); });
}

DialogView::~DialogView() {
    forget(this);
}

bool DialogView::modeless() const {
    HWND n = node();
    return n != nullptr && !n->dialog->modal;
}

bool DialogView::hasKeyboard() const {
    const Fl_Widget* focus = Fl::focus();
    return focus != nullptr && focus->top_window() == this;
}

ControlView* DialogView::viewOf(const Fl_Widget* widget) const {
    if (widget == nullptr) return nullptr;
    for (ControlView* view : m_controls) {
        if (&view->widget() == widget) return view;
    }
    return nullptr;
}

ControlView* DialogView::viewOf(HWND control) const {
    if (control == nullptr) return nullptr;
    for (ControlView* view : m_controls) {
        if (view->node() == control) return view;
    }
    return nullptr;
}

int DialogView::enterTarget() const {
    if (const ControlView* focused = viewOf(Fl::focus()); focused != nullptr && focused->isPushButton()) {
        return focused->node()->id;
    }
    HWND n = node();
    return n != nullptr ? n->dialog->defaultId : IDOK;
}

// Modal dialogs are centred over their owner's window, or the screen; a modeless one is centred when its
// template says so, else placed where its template puts it.
void DialogView::place() {
    HWND n = node();
    int left = n->pixelRect.left;
    int top = n->pixelRect.top;
    if (n->dialog->modal || (n->style & DS_CENTER)) {
        int ox = Fl::x();
        int oy = Fl::y();
        int ow = Fl::w();
        int oh = Fl::h();
        if (DialogView* owner = viewOfDialog(n->parent); owner != nullptr && owner->shown()) {
            ox = owner->x(), oy = owner->y(), ow = owner->w(), oh = owner->h();
        }
        left = ox + (ow - w()) / 2;
        top = oy + (oh - h()) / 2;
    }
    position(std::max(0, left), std::max(0, top));
    m_placed = true;
}

void DialogView::refresh() {
    HWND n = node();
    if (n == nullptr) return;
    if (n->text != m_caption) {
        m_caption = n->text;
        copy_label(m_caption.c_str());
    }
    for (ControlView* view : m_controls) view->refresh();
    if (n->invalidations != m_invalidations) {
        m_invalidations = n->invalidations;
        redraw();
    }
    if (n->visible && !m_shown) {
        if (!m_placed) place();
        showFilled(*this);
        m_shown = true;
    } else if (!n->visible && m_shown) {
        hide();
        m_shown = false;
    }
    if (m_shown) syncFocus();
    refreshIcons();
}

void DialogView::refreshIcons() {
    HWND n = node();
    if (n == nullptr || (n->dialog->bigIcon == m_bigIcon && n->dialog->smallIcon == m_smallIcon)) return;
    m_bigIcon = n->dialog->bigIcon;
    m_smallIcon = n->dialog->smallIcon;
    std::vector<std::unique_ptr<paint::Picture>> pictures;
    for (HICON icon : {m_bigIcon, m_smallIcon}) {
        if (icon != nullptr && icon->picture != nullptr)
            pictures.push_back(std::make_unique<paint::Picture>(*icon->picture));
    }
    std::vector<const Fl_RGB_Image*> images;
    for (const auto& picture : pictures) images.push_back(&picture->image());
    // The window keeps copies.
    icons(images.data(), static_cast<int>(images.size()));
}

bool DialogView::overControl(int x, int y) const {
    for (const ControlView* view : m_controls) {
        const Fl_Widget& w = const_cast<ControlView*>(view)->widget();
        if (view->focusable() && w.visible() && x >= w.x() && x < w.x() + w.w() && y >= w.y() &&
            y < w.y() + w.h())
            return true;
    }
    return false;
}

// The menu's items as FLTK's: '&' marks the mnemonic in both; what follows a tab (the key that also
// chooses the item) is not shown; a separator is a divider under the item before it.
void DialogView::systemMenu(int x, int y) {
    HWND n = node();
    HMENU menu = n != nullptr ? cadui::systemMenu(n) : nullptr;
    if (menu == nullptr) return;
    std::vector<std::string> labels;
    std::vector<Fl_Menu_Item> items;
    for (const MenuItem& item : menu->items) {
        if (item.separator()) {
            if (!items.empty()) items.back().flags |= FL_MENU_DIVIDER;
            continue;
        }
        labels.push_back(item.text.substr(0, item.text.find('\t')));
        Fl_Menu_Item shown{};
        shown.user_data_ = reinterpret_cast<void*>(item.id);
        shown.flags = item.enabled() ? 0 : FL_MENU_INACTIVE;
        shown.labelfont_ = paint::kFont;
        shown.labelsize_ = n->dialog->units.baseY;
        items.push_back(shown);
    }
    if (items.empty()) return;
    for (std::size_t i = 0; i < items.size(); ++i) items[i].text = labels[i].c_str();
    items.push_back(Fl_Menu_Item{});
    const Fl_Menu_Item* chosen = items.front().popup(x, y);
    if (chosen == nullptr) return;
    const auto id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(chosen->user_data_));
    perform(n, [id](Actions& actions) { actions.sysCommand(id); });
}

// The focus, while the window has the keyboard: the dialog's code moved it (or the window has just got it
// first), or the person did. While the window is inactive the model keeps the dialog's focus.
void DialogView::syncFocus() {
    HWND n = node();
    if (n == nullptr || !hasKeyboard()) return;
    HWND wanted = n->dialog->focus;
    const ControlView* focused = viewOf(Fl::focus());
    HWND shown = focused != nullptr ? focused->node() : nullptr;
    if (wanted != m_focus) {
        if (ControlView* view = viewOf(wanted); view != nullptr && wanted != shown && usable(view))
            view->widget().take_focus();
        m_focus = wanted;
        redraw();  // the default button's frame follows the focus
    } else if (shown != nullptr && shown != m_focus) {
        n->dialog->focus = shown;
        m_focus = shown;
        redraw();
    }
}

int DialogView::handle(int event) {
    const bool key = (event == FL_KEYBOARD || event == FL_SHORTCUT) && node() != nullptr;
    const int modifiers = Fl::event_state() & (FL_CTRL | FL_ALT | FL_META | FL_SHIFT);
    // The system menu: Alt+Space, or the right button on the dialog's face, since the window manager may
    // keep the caption's menu for itself. Alt+F4 is its Close.
    if (key && modifiers == FL_ALT && Fl::event_key() == ' ') {
        systemMenu(0, 0);
        return 1;
    }
    if (key && modifiers == FL_ALT && Fl::event_key() == FL_F + 4) {
        HMENU menu = cadui::systemMenu(node());
        if (const MenuItem* close = findMenuItem(menu, SC_CLOSE, MF_BYCOMMAND); close && close->enabled())
            perform(node(), [](Actions& actions) { actions.sysCommand(SC_CLOSE); });
        return 1;
    }
    if (event == FL_PUSH && node() != nullptr && Fl::event_button() == FL_RIGHT_MOUSE &&
        !overControl(Fl::event_x(), Fl::event_y())) {
        systemMenu(Fl::event_x(), Fl::event_y());
        return 1;
    }
    if (key && modifiers == 0 && Fl::event_key() == FL_F + 1) {
        perform(node(), [](Actions& actions) { actions.help(); });
        return 1;
    }
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && node() != nullptr &&
        (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) == 0) {
        const int key = Fl::event_key();
        switch (key) {
            case FL_Tab:
                tab((Fl::event_state() & FL_SHIFT) != 0);
                return 1;
            case FL_Enter:
            case FL_KP_Enter:
                // A focused push button takes Enter; otherwise the dialog's default button does.
                if (ControlView* focused = viewOf(Fl::focus()); focused != nullptr && focused->isPushButton())
                    focused->click();
                else
                    perform(node(), [](Actions& actions) { actions.enter(); });
                return 1;
            case FL_Escape:
                perform(node(), [](Actions& actions) { actions.escape(); });
                return 1;
            case FL_Up:
            case FL_Down:
            case FL_Left:
            case FL_Right:
                arrow(key);
                return 1;
            default:
                break;
        }
    }
    return Fl_Double_Window::handle(event);
}

// Tab goes through the controls that are tab stops, in template order; a group of radio buttons is
// entered at its checked button and left as a whole.
void DialogView::tab(bool backwards) {
    const int count = static_cast<int>(m_controls.size());
    if (count == 0) return;
    ControlView* current = viewOf(Fl::focus());
    const auto found = std::find(m_controls.begin(), m_controls.end(), current);
    const int at = found != m_controls.end() ? static_cast<int>(found - m_controls.begin())
                   : backwards               ? 0
                                             : count - 1;
    const std::vector<HWND> currentGroup = current != nullptr && isRadioButton(current->node())
                                               ? radioGroup(current->node())
                                               : std::vector<HWND>{};
    for (int step = 1; step <= count; ++step) {
        const int i = ((at + (backwards ? -step : step)) % count + count) % count;
        ControlView* candidate = m_controls[static_cast<std::size_t>(i)];
        if (!candidate->tabStop()) continue;
        HWND n = candidate->node();
        if (std::find(currentGroup.begin(), currentGroup.end(), n) != currentGroup.end()) continue;
        if (isRadioButton(n)) {
            for (HWND radio : radioGroup(n)) {
                ControlView* view = viewOf(radio);
                if (radio->check == BST_CHECKED && view != nullptr && usable(view)) candidate = view;
            }
        }
        candidate->widget().take_focus();
        return;
    }
}

// The arrows move among the buttons of the focused button's group; arriving at an automatic radio button
// clicks it.
void DialogView::arrow(int key) {
    ControlView* current = viewOf(Fl::focus());
    if (current == nullptr || current->node()->kind != WindowKind::Button) return;
    const auto at = std::find(m_controls.begin(), m_controls.end(), current) - m_controls.begin();
    auto first = at;
    while (first > 0 && (m_controls[static_cast<std::size_t>(first)]->node()->style & WS_GROUP) == 0) --first;
    auto last = at + 1;
    while (last < static_cast<long>(m_controls.size()) &&
           (m_controls[static_cast<std::size_t>(last)]->node()->style & WS_GROUP) == 0) {
        ++last;
    }
    const long size = last - first;
    const bool forward = key == FL_Down || key == FL_Right;
    for (long step = 1; step < size; ++step) {
        const long offset = ((at - first + (forward ? step : -step)) % size + size) % size;
        ControlView* candidate = m_controls[static_cast<std::size_t>(first + offset)];
        if (!usable(candidate)) continue;
        candidate->widget().take_focus();
        if (buttonType(candidate->node()) == BS_AUTORADIOBUTTON) candidate->click();
        return;
    }
}

// The close box; Escape comes here too when nothing in the window had the keyboard.
void DialogView::onClose() {
    const bool escape =
        (Fl::event() == FL_SHORTCUT || Fl::event() == FL_KEYBOARD) && Fl::event_key() == FL_Escape;
    perform(node(), [escape](Actions& actions) {
        if (escape)
            actions.escape();
        else
            actions.close();
    });
}

}  // namespace cadui::screen
