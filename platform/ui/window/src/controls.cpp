// The widgets of the controls: each draws its node the way the dialog framework's own controls look, and
// hands what the person does to the model as the script driver's action for it.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <memory>

#include "cadui/image.h"
#include "caduiwindow/screen.h"
#include "paint.h"
#include "views.h"

namespace cadui::screen {

namespace {

int fontSize(const DialogUnits& units) {
    return units.baseY;
}

bool bordered(HWND node) {
    return (node->style & WS_BORDER) != 0 || (node->exStyle & WS_EX_CLIENTEDGE) != 0;
}

// A picture that follows its node's bitmap or icon handle, remade when the handle changes.
class PictureOf {
public:
    const paint::Picture* get(const res::Picture* picture) {
        if (picture != m_source) {
            m_source = picture;
            m_picture = picture != nullptr ? std::make_unique<paint::Picture>(*picture) : nullptr;
        }
        return m_picture.get();
    }

private:
    const res::Picture* m_source = nullptr;
    std::unique_ptr<paint::Picture> m_picture;
};

const res::Picture* pictureOf(HWND node) {
    if (node->bitmap != nullptr && node->bitmap->picture != nullptr) return node->bitmap->picture;
    if (node->icon != nullptr && node->icon->picture != nullptr) return node->icon->picture;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Edits: typing, deleting and pasting are the edit's own; each change of its text is one change of the
// model's text, with its notification.

class EditView : public Fl_Input, public ControlView {
public:
    EditView(HWND node, int x, int y, int w, int h, int size) : Fl_Input(x, y, w, h), ControlView(node) {
        if (node->style & ES_MULTILINE)
            type(FL_MULTILINE_INPUT);
        else if (node->style & ES_PASSWORD)
            type(FL_SECRET_INPUT);
        box(bordered(node) ? paint::kSunkenBox : FL_FLAT_BOX);
        textfont(paint::kFont);
        textsize(size);
        cursor_color(paint::kText);
        selection_color(paint::kSelection);
        when(FL_WHEN_NEVER);
    }

    Fl_Widget& widget() override { return *this; }

    int handle(int event) override {
        // Enter belongs to the dialog unless a multi-line edit wants it.
        if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
            HWND n = node();
            if (n == nullptr || (n->style & (ES_MULTILINE | ES_WANTRETURN)) != (ES_MULTILINE | ES_WANTRETURN))
                return 0;
        }
        const int handled = Fl_Input::handle(event);
        takeInput();
        return handled;
    }

protected:
    void refreshContent(bool first) override {
        HWND n = node();
        const bool readOnly = (n->style & ES_READONLY) != 0;
        readonly(readOnly ? 1 : 0);
        const Fl_Color face = readOnly || !n->enabled ? paint::kFace : paint::kWindow;
        if (face != color()) {
            color(face);
            redraw();
        }
        if (first || n->text != m_text) {
            m_text = n->text;
            value(m_text.c_str(), static_cast<int>(m_text.size()));
            position(size());
            m_selected = false;
        }
        if (first || n->textSelected != m_selected) {
            m_selected = n->textSelected;
            if (m_selected)
                position(size(), 0);
            else
                position(size());
        }
    }

private:
    // What the person did to the text reaches the model; so does a selection of all of it.
    void takeInput() {
        HWND n = node();
        if (n == nullptr) return;
        std::string now(value(), static_cast<std::size_t>(size()));
        if (now != m_text) {
            m_text = now;
            m_selected = false;
            const int id = n->id;
            act([&](Actions& actions) { actions.set(id, now); });
            return;
        }
        const bool whole =
            size() > 0 && std::min(position(), mark()) == 0 && std::max(position(), mark()) == size();
        if (whole != m_selected) {
            m_selected = whole;
            n->textSelected = whole;
        }
    }

    std::string m_text;
    bool m_selected = false;
};

// ---------------------------------------------------------------------------------------------------------
// Buttons: push buttons (default, owner-drawn, with a picture), check boxes and radio buttons. A click is the
// script driver's click; the check marks are the model's, never the widget's own.

class ButtonView : public Fl_Button, public ControlView {
public:
    ButtonView(HWND node, int x, int y, int w, int h, int size)
        : Fl_Button(x, y, w, h), ControlView(node), m_size(size) {
        box(FL_NO_BOX);
        when(FL_WHEN_RELEASE);
        callback([](Fl_Widget* widget, void*) { static_cast<ButtonView*>(widget)->m_clicked = true; });
    }

    Fl_Widget& widget() override { return *this; }
    bool isPushButton() const override { return pushLike(); }

    void click() override {
        HWND n = node();
        if (n == nullptr) return;
        const int id = n->id;
        act([id](Actions& actions) { actions.click(id); });
    }

    int handle(int event) override {
        const int handled = Fl_Button::handle(event);
        if (m_clicked) {
            m_clicked = false;
            click();
        }
        return handled;
    }

    void draw() override {
        HWND n = node();
        if (n == nullptr) return;
        fl_color(paint::kFace);
        fl_rectf(x(), y(), w(), h());
        if (pushLike())
            drawPush(n);
        else
            drawMark(n);
    }

protected:
    void refreshContent(bool first) override {
        HWND n = node();
        if (first || n->check != m_check || n->text != m_text || pictureOf(n) != m_source) {
            m_check = n->check;
            m_text = n->text;
            m_source = pictureOf(n);
            redrawAround();
        }
    }

private:
    bool pushLike() const {
        HWND n = m_node.get();
        return n != nullptr && ((n->style & BS_PUSHLIKE) != 0 || cadui::isPushButton(n));
    }

    void drawPush(HWND n) {
        const bool down = value() != 0 || ((n->style & BS_PUSHLIKE) != 0 && n->check == BST_CHECKED);
        const DialogView* owner = dialog();
        const bool isDefault =
            owner != nullptr && owner->enterTarget() == n->id && buttonType(n) != BS_OWNERDRAW;
        paint::buttonFace(x(), y(), w(), h(), down, isDefault);
        const int shift = down ? 1 : 0;
        if (const paint::Picture* picture = m_picture.get(pictureOf(n))) {
            fl_push_clip(x() + 2, y() + 2, w() - 4, h() - 4);
            picture->draw(x() + (w() - picture->width()) / 2 + shift,
                          y() + (h() - picture->height()) / 2 + shift);
            fl_pop_clip();
        } else {
            paint::TextStyle style;
            style.size = m_size;
            style.align = paint::Align::Center;
            style.wrap = (n->style & BS_MULTILINE) != 0;
            style.vcenter = true;
            style.color = active_r() ? paint::kText : paint::kGrayText;
            paint::text(n->text, x() + 3 + shift, y() + 3 + shift, w() - 6, h() - 6, style);
        }
        if (Fl::focus() == this) paint::focusRect(x() + 4, y() + 4, w() - 8, h() - 8);
    }

    // A check box or radio button: the mark beside its text.
    void drawMark(HWND n) {
        const int box = 13;
        const bool textLeft = (n->style & BS_LEFTTEXT) != 0;
        const int markX = textLeft ? x() + w() - box : x();
        const int markY = y() + (h() - box) / 2;
        const bool greyed = !active_r() || value() != 0;
        const UINT state = n->check;
        if (isRadioButton(n)) {
            fl_color(greyed ? paint::kFace : paint::kWindow);
            fl_pie(markX, markY, 12, 12, 0, 360);
            fl_color(paint::kShadow);
            fl_arc(markX, markY, 12, 12, 45, 225);
            fl_color(paint::kHighlight);
            fl_arc(markX, markY, 12, 12, 225, 405);
            fl_color(paint::kDarkShadow);
            fl_arc(markX + 1, markY + 1, 10, 10, 45, 225);
            if (state == BST_CHECKED) {
                fl_color(active_r() ? paint::kText : paint::kGrayText);
                fl_pie(markX + 4, markY + 4, 4, 4, 0, 360);
            }
        } else {
            fl_color(greyed || state == BST_INDETERMINATE ? paint::kFace : paint::kWindow);
            fl_rectf(markX, markY, box, box);
            paint::sunken(markX, markY, box, box);
            if (state != BST_UNCHECKED) {
                fl_color(active_r() && state == BST_CHECKED ? paint::kText : paint::kGrayText);
                for (int i = 0; i < 3; ++i) {
                    fl_line(markX + 3, markY + 5 + i, markX + 5, markY + 7 + i);
                    fl_line(markX + 5, markY + 7 + i, markX + 9, markY + 3 + i);
                }
            }
        }
        paint::TextStyle style;
        style.size = m_size;
        style.wrap = (n->style & BS_MULTILINE) != 0;
        style.vcenter = true;
        style.color = active_r() ? paint::kText : paint::kGrayText;
        const int textX = textLeft ? x() : x() + box + 4;
        const int textW = w() - box - 4;
        paint::text(n->text, textX, y(), textW, h(), style);
        if (Fl::focus() == this) {
            const int textWidth = std::min(textW, paint::textWidth(n->text, m_size) + 2);
            const int height = std::min(h(), m_size + 2);
            paint::focusRect(textX - 1, y() + (h() - height) / 2, textWidth + 1, height);
        }
    }

    int m_size;
    bool m_clicked = false;
    UINT m_check = BST_UNCHECKED;
    std::string m_text;
    const res::Picture* m_source = nullptr;
    PictureOf m_picture;
};

// ---------------------------------------------------------------------------------------------------------
// Group boxes, statics and controls of classes the framework does not draw: they only show, taking neither
// the focus nor input, and are drawn again when their text or picture changes.

class PassiveView : public Fl_Widget, public ControlView {
public:
    PassiveView(HWND node, int x, int y, int w, int h, int size)
        : Fl_Widget(x, y, w, h), ControlView(node), m_size(size) {
        clear_visible_focus();
    }
    Fl_Widget& widget() override { return *this; }
    bool focusable() const override { return false; }

protected:
    void refreshContent(bool first) override {
        HWND n = node();
        if (first || n->text != m_text || pictureOf(n) != m_source) {
            m_text = n->text;
            m_source = pictureOf(n);
            redrawAround();
        }
    }

    int m_size;

private:
    std::string m_text;
    const res::Picture* m_source = nullptr;
};

class GroupBoxView : public PassiveView {
public:
    using PassiveView::PassiveView;

    void draw() override {
        HWND n = node();
        if (n == nullptr) return;
        const int top = y() + m_size / 2;
        paint::etchedFrame(x(), top, w(), h() - m_size / 2);
        if (n->text.empty()) return;
        const int textW = std::min(paint::textWidth(n->text, m_size), w() - 16);
        fl_color(paint::kFace);
        fl_rectf(x() + 6, y(), textW + 4, m_size + 1);
        paint::TextStyle style;
        style.size = m_size;
        style.wrap = false;
        style.color = active_r() ? paint::kText : paint::kGrayText;
        paint::text(n->text, x() + 8, y(), textW, m_size + 2, style);
    }
};

class StaticView : public PassiveView {
public:
    using PassiveView::PassiveView;
    void draw() override {
        HWND n = node();
        if (n == nullptr) return;
        const DWORD type = n->style & SS_TYPEMASK;
        fl_color(paint::kFace);
        fl_rectf(x(), y(), w(), h());
        switch (type) {
            case SS_BITMAP:
            case SS_ICON:
                drawPicture(n, type);
                break;
            case SS_BLACKRECT:
            case SS_GRAYRECT:
            case SS_WHITERECT:
                fl_color(type == SS_BLACKRECT  ? paint::kDarkShadow
                         : type == SS_GRAYRECT ? paint::kShadow
                                               : paint::kHighlight);
                fl_rectf(x(), y(), w(), h());
                break;
            case SS_BLACKFRAME:
            case SS_GRAYFRAME:
            case SS_WHITEFRAME:
                fl_color(type == SS_BLACKFRAME  ? paint::kDarkShadow
                         : type == SS_GRAYFRAME ? paint::kShadow
                                                : paint::kHighlight);
                fl_rect(x(), y(), w(), h());
                break;
            case SS_ETCHEDHORZ:
                paint::etchedFrame(x(), y(), w(), 2);
                break;
            case SS_ETCHEDVERT:
                paint::etchedFrame(x(), y(), 2, h());
                break;
            case SS_ETCHEDFRAME:
                paint::etchedFrame(x(), y(), w(), h());
                break;
            default:
                drawText(n);
                break;
        }
        if (n->style & SS_SUNKEN) {
            fl_color(paint::kShadow);
            fl_xyline(x(), y(), x() + w() - 1);
            fl_yxline(x(), y(), y() + h() - 1);
            fl_color(paint::kHighlight);
            fl_xyline(x(), y() + h() - 1, x() + w() - 1);
            fl_yxline(x() + w() - 1, y(), y() + h() - 1);
        }
    }

private:
    void drawText(HWND n) {
        paint::TextStyle style = paint::staticText(n->style, m_size);
        style.color = active_r() ? paint::kText : paint::kGrayText;
        paint::text(n->text, x(), y(), w(), h(), style);
    }

    // A bitmap centred in the control, which it fills with the colour of the bitmap's top left pixel, or
    // at the control's top left; an icon at the top left.
    void drawPicture(HWND n, DWORD type) {
        const paint::Picture* picture = m_picture.get(pictureOf(n));
        if (picture == nullptr) return;
        fl_push_clip(x(), y(), w(), h());
        if (type == SS_BITMAP && (n->style & SS_CENTERIMAGE)) {
            fl_color(picture->topLeft());
            fl_rectf(x(), y(), w(), h());
            picture->draw(x() + (w() - picture->width()) / 2, y() + (h() - picture->height()) / 2);
        } else {
            picture->draw(x(), y());
        }
        fl_pop_clip();
    }

    PictureOf m_picture;
};

// ---------------------------------------------------------------------------------------------------------
// Lists: a drop-down list and a list box; a choice the person makes is the script driver's selection.

// The items of a list as FLTK menu items, their texts kept literally.
class MenuItems {
public:
    void set(const std::vector<ListItem>& items, int size) {
        m_labels.clear();
        for (const ListItem& item : items) {
            std::string label;
            for (const char c : item.text) {
                if (c == '&' || c == '@') label.push_back(c);  // doubled: no shortcut, no symbol
                label.push_back(c);
            }
            m_labels.push_back(std::move(label));
        }
        m_items.assign(m_labels.size() + 1, Fl_Menu_Item{});
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            m_items[i].text = m_labels[i].c_str();
            m_items[i].labelfont_ = paint::kFont;
            m_items[i].labelsize_ = size;
            m_items[i].labelcolor_ = paint::kText;
        }
    }
    const Fl_Menu_Item* data() const { return m_items.data(); }

private:
    std::vector<std::string> m_labels;
    std::vector<Fl_Menu_Item> m_items;
};

std::vector<std::string> texts(const std::vector<ListItem>& items) {
    std::vector<std::string> out;
    for (const ListItem& item : items) out.push_back(item.text);
    return out;
}

// The entries of a list box or of a combo box's dropped list: rows as high as the dialog font's lines, each
// entry's text as the rest of the dialog draws it, the selected one marked.
class EntryList : public Fl_Hold_Browser {
public:
    EntryList(int x, int y, int w, int h, int size) : Fl_Hold_Browser(x, y, w, h), m_size(size) {
        color(paint::kWindow);
        selection_color(paint::kSelection);
        textfont(paint::kFont);
        textsize(size);
        format_char(0);
        scrollbar_size(16);
        when(FL_WHEN_NEVER);
    }

    static int entryHeight(int size) { return paint::lineHeight(size) + 1; }

    // The entry (from 0) under a point of the list's rows, or -1.
    int entryAt(int y) {
        void* item = find_item(y);
        return item != nullptr ? lineno(item) - 1 : -1;
    }

    // Selects an entry (from 0) and scrolls the list by whole entries so that it shows: on the top row when
    // it lay above them, on the bottom row when it lay below.
    void selectEntry(int entry) {
        if (entry < 0 || entry >= size()) return;
        const int first = std::clamp(firstShown(), entry - entriesShown() + 1, entry);
        select(entry + 1);  // which scrolls too, as the browser measures
        showFrom(first);
    }

    // How many whole entries the list shows at a time.
    int entriesShown() const { return std::max(1, (h() - Fl::box_dh(box())) / entryHeight(m_size)); }

    // The entry (from 0) on the top row as the list is scrolled now. Reckoned here, as showFrom() scrolls:
    // the browser's own top line follows only when it draws, and until it first draws it measures its rows
    // as if a horizontal scroll bar took room from them.
    int firstShown() const { return position() / entryHeight(m_size); }

    // Scrolls the list so that the entry `first` (from 0), or the nearest one that leaves no row empty at
    // the end, is on the top row, all rows whole.
    void showFrom(int first) {
        const int last = std::max(size() - entriesShown(), 0);
        position(std::clamp(first, 0, last) * entryHeight(m_size));
    }

    // Scrolls to the whole entry nearest to a place `pixels` down the list.
    void showNear(int pixels) {
        const int entry = entryHeight(m_size);
        showFrom((pixels + entry / 2) / entry);
    }

protected:
    int item_height(void*) const override { return entryHeight(m_size); }
    // Measured as drawn (the browser's own measure reads past an empty entry when no character formats it).
    int item_width(void* item) const override { return paint::textWidth(item_text(item), m_size, false) + 2; }
    void item_draw(void* item, int x, int y, int w, int h) const override {
        paint::TextStyle style;
        style.size = m_size;
        style.wrap = false;
        style.vcenter = true;
        style.prefix = false;
        style.color = item_selected(item) ? paint::kSelectionText
                      : active_r()        ? paint::kText
                                          : paint::kGrayText;
        paint::text(item_text(item), x + 2, y, w - 2, h, style);
    }

    int m_size;
};

// The list a combo box drops: as many whole entries as the height the template gives it holds (fewer when
// there are fewer), with a scroll bar when they do not all fit. It scrolls by whole entries and drops with
// the chosen entry showing (on its bottom row when it lies past the first page). It has the mouse and the
// keyboard for its combo box until the person chooses an entry (a click on it, Enter, F4) or leaves the list
// as it was (Escape, a click elsewhere); the entry under the pointer and the arrows, page keys, Home and End
// select as they go, and the wheel and the scroll bar scroll.
class DropList : public Fl_Menu_Window {
public:
    DropList(int x, int y, int w, int h, int size, const std::vector<std::string>& texts, int selected)
        : Fl_Menu_Window(x, y, w, h) {
        set_override();
        m_list = new EntryList(0, 0, w, h, size);
        m_list->box(FL_BORDER_BOX);
        m_list->has_scrollbar(Fl_Browser_::VERTICAL);
        // The scroll bar's thumb, arrows and trough scroll by whole entries too.
        m_list->scrollbar.callback(
            [](Fl_Widget* bar, void* list) {
                static_cast<EntryList*>(list)->showNear(
                    static_cast<int>(static_cast<Fl_Scrollbar*>(bar)->value()));
            },
            m_list);
        for (const std::string& text : texts) m_list->add(text.c_str());
        end();
        m_list->selectEntry(selected);
    }

    // Runs the list until the person is done with it, or while `stay` holds; the entry chosen, or -1.
    int choose(const std::function<bool()>& stay) {
        show();
        Fl::grab(this);
        runUntil([&] { return m_done || !stay(); });
        Fl::grab(nullptr);
        hide();
        return m_chosen;
    }

    int handle(int event) override {
        switch (event) {
            case FL_PUSH:
                if (!Fl::event_inside(0, 0, w(), h())) {
                    finish(-1);
                    return 1;
                }
                m_scrolling = overScrollbar();
                break;
            case FL_DRAG:
            case FL_MOVE:
                if (!m_scrolling) follow();
                if (event == FL_MOVE) return 1;
                break;
            case FL_RELEASE:
                if (!m_scrolling && Fl::event_inside(0, 0, w(), h()) && !overScrollbar()) {
                    const int entry = m_list->entryAt(Fl::event_y());
                    if (entry >= 0) finish(entry);
                    return 1;
                }
                m_scrolling = false;
                break;
            case FL_MOUSEWHEEL:
                m_list->showFrom(m_list->firstShown() + 3 * Fl::event_dy());
                return 1;
            case FL_KEYBOARD:
            case FL_SHORTCUT:
                return key(Fl::event_key()) ? 1 : Fl_Menu_Window::handle(event);
            default:
                break;
        }
        return Fl_Menu_Window::handle(event);
    }

private:
    bool overScrollbar() const { return m_list->scrollbar.visible() && Fl::event_inside(&m_list->scrollbar); }

    // The entry under the pointer is selected.
    void follow() {
        if (overScrollbar() || !Fl::event_inside(m_list)) return;
        const int entry = m_list->entryAt(Fl::event_y());
        if (entry >= 0 && entry != m_list->value() - 1) m_list->selectEntry(entry);
    }

    bool key(int key) {
        const int current = m_list->value() - 1;
        const int last = m_list->size() - 1;
        const int page = m_list->entriesShown();
        const bool alt = (Fl::event_state() & FL_ALT) != 0;
        switch (key) {
            case FL_Escape:
                finish(-1);
                return true;
            case FL_Enter:
            case FL_KP_Enter:
            case FL_F + 4:
                finish(current);
                return true;
            case FL_Up:
            case FL_Down:
                if (alt) {
                    finish(current);
                    return true;
                }
                m_list->selectEntry(std::clamp(current + (key == FL_Down ? 1 : -1), 0, last));
                return true;
            case FL_Page_Up:
                m_list->selectEntry(std::max(current - page + 1, 0));
                return true;
            case FL_Page_Down:
                m_list->selectEntry(std::min(std::max(current, 0) + page - 1, last));
                return true;
            case FL_Home:
                m_list->selectEntry(0);
                return true;
            case FL_End:
                m_list->selectEntry(last);
                return true;
            default:
                return false;
        }
    }

    void finish(int chosen) {
        m_chosen = chosen;
        m_done = true;
    }

    EntryList* m_list;  // the window's
    bool m_done = false;
    bool m_scrolling = false;  // the button went down on the scroll bar
    int m_chosen = -1;
};

class ComboView : public Fl_Choice, public ControlView {
public:
    // The template's height is the field's and the dropped list's together; the field is one line high.
    ComboView(HWND node, int x, int y, int w, int h, int size)
        : Fl_Choice(x, y, w, fieldHeight(h, size)),
          ControlView(node),
          m_size(size),
          m_listHeight(h - fieldHeight(h, size)) {
        box(paint::kSunkenBox);
        down_box(FL_UP_BOX);
        textfont(paint::kFont);
        textsize(size);
        when(FL_WHEN_NEVER);
    }
    Fl_Widget& widget() override { return *this; }

    int handle(int event) override {
        int handled = 0;
        if (event == FL_KEYBOARD && !(Fl::event_state() & (FL_CTRL | FL_META))) {
            const int key = Fl::event_key();
            const int count = static_cast<int>(m_texts.size());
            if ((key == FL_Down || key == FL_Up) && !(Fl::event_state() & FL_ALT)) {
                // The arrows step through the items without opening the list.
                const int next = key == FL_Down ? std::min(value() + 1, count - 1) : std::max(value() - 1, 0);
                if (count > 0) value(next);
                handled = 1;
            } else if (key == FL_F + 4 || key == FL_Down) {
                if (!popup()) return 1;
                handled = 1;
            }
        } else if (event == FL_PUSH) {
            if (Fl::visible_focus()) take_focus();
            if (!popup()) return 1;
            handled = 1;
        }
        if (!handled) handled = Fl_Choice::handle(event);
        takeChoice();
        return handled;
    }

    void draw() override {
        HWND n = node();
        if (n == nullptr) return;
        const bool enabled = active_r() != 0;
        fl_color(enabled ? paint::kWindow : paint::kFace);
        fl_rectf(x() + 2, y() + 2, w() - 4, h() - 4);
        paint::sunken(x(), y(), w(), h());
        const int arrowW = 16;
        const int ax = x() + w() - 2 - arrowW;
        paint::buttonFace(ax, y() + 2, arrowW, h() - 4, false, false);
        fl_color(enabled ? paint::kText : paint::kGrayText);
        const int cx = ax + arrowW / 2;
        const int cy = y() + h() / 2;
        fl_polygon(cx - 3, cy - 1, cx + 4, cy - 1, cx, cy + 3);
        const int textX = x() + 3;
        const int textW = ax - textX - 1;
        const bool focused = Fl::focus() == this;
        if (focused) {
            fl_color(paint::kSelection);
            fl_rectf(textX, y() + 3, textW, h() - 6);
        }
        const std::string shown = windowText(n);
        paint::TextStyle style;
        style.size = m_size;
        style.wrap = false;
        style.vcenter = true;
        style.prefix = false;
        style.color = !enabled ? paint::kGrayText : focused ? paint::kSelectionText : paint::kText;
        paint::text(shown, textX + 1, y() + 2, textW - 2, h() - 4, style);
        if (focused) paint::focusRect(textX, y() + 3, textW, h() - 6);
    }

protected:
    void refreshContent(bool first) override {
        HWND n = node();
        std::vector<std::string> now = texts(n->items);
        if (first || now != m_texts) {
            m_texts = std::move(now);
            m_menu.set(n->items, m_size);
            menu(m_menu.data());
            m_selection = -2;
        }
        if (n->selection != m_selection) {
            m_selection = n->selection;
            if (m_selection >= 0 && m_selection < static_cast<int>(m_texts.size()))
                value(m_selection);
            else
                value(static_cast<const Fl_Menu_Item*>(nullptr));
            redraw();
        }
    }

private:
    static int fieldHeight(int h, int size) { return std::min(h, size + 8); }

    // The list drops below the field (above it where the screen ends below), the selected entry marked;
    // false when the control went while the list was open.
    bool popup() {
        if (m_texts.empty()) return true;
        const int count = static_cast<int>(m_texts.size());
        const int entry = EntryList::entryHeight(m_size);
        const int border = Fl::box_dh(FL_BORDER_BOX);
        const int height = std::clamp((m_listHeight - border) / entry, 1, count) * entry + border;
        const Fl_Window* dialog = window();
        const int left = dialog->x() + x();
        int top = dialog->y() + y() + h();
        if (top + height > Fl::y() + Fl::h()) top = std::max(Fl::y(), dialog->y() + y() - height);
        Fl_Widget_Tracker self(this);
        Fl_Group::current(nullptr);
        DropList list(left, top, w(), height, m_size, m_texts, mvalue() != nullptr ? value() : -1);
        const int chosen = list.choose([&] { return !self.deleted() && visible_r(); });
        if (self.deleted()) return false;
        if (chosen >= 0) value(chosen);
        redraw();
        return true;
    }

    void takeChoice() {
        HWND n = node();
        if (n == nullptr) return;
        const int chosen = mvalue() != nullptr ? value() : -1;
        if (chosen == m_selection) return;
        m_selection = chosen;
        const int id = n->id;
        act([id, chosen](Actions& actions) { actions.select(id, chosen); });
    }

    int m_size;
    int m_listHeight;  // the dropped list's, as the template gives it
    std::vector<std::string> m_texts;
    MenuItems m_menu;
    int m_selection = -2;
};

class ListView : public EntryList, public ControlView {
public:
    ListView(HWND node, int x, int y, int w, int h, int size)
        : EntryList(x, y, w, h, size), ControlView(node) {
        box(bordered(node) ? paint::kSunkenBox : FL_FLAT_BOX);
        unsigned char bars = 0;
        if (node->style & WS_VSCROLL) bars |= Fl_Browser_::VERTICAL;
        if (node->style & WS_HSCROLL) bars |= Fl_Browser_::HORIZONTAL;
        has_scrollbar(bars);
    }
    Fl_Widget& widget() override { return *this; }

    int handle(int event) override {
        // Enter belongs to the dialog.
        if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) return 0;
        const int handled = Fl_Hold_Browser::handle(event);
        takeChoice();
        return handled;
    }

protected:
    void refreshContent(bool first) override {
        HWND n = node();
        color(n->enabled ? paint::kWindow : paint::kFace);
        std::vector<std::string> now = texts(n->items);
        if (first || now != m_texts) {
            m_texts = std::move(now);
            clear();
            for (const std::string& text : m_texts) add(text.c_str());
            m_selection = -2;
        }
        if (n->selection != m_selection) {
            m_selection = n->selection;
            if (m_selection >= 0 && m_selection < size()) {
                select(m_selection + 1);
                middleline(m_selection + 1);
            } else {
                deselect();
            }
        }
    }

private:
    void takeChoice() {
        HWND n = node();
        if (n == nullptr) return;
        const int chosen = value() - 1;
        if (chosen == m_selection) return;
        m_selection = chosen;
        const int id = n->id;
        act([id, chosen](Actions& actions) { actions.select(id, chosen); });
    }

    std::vector<std::string> m_texts;
    int m_selection = -2;
};

class OtherView : public PassiveView {
public:
    using PassiveView::PassiveView;
    void draw() override {
        HWND n = node();
        if (n != nullptr && bordered(n)) paint::sunken(x(), y(), w(), h());
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------

void ControlView::refresh() {
    HWND n = node();
    if (n == nullptr) return;
    Fl_Widget& w = widget();
    if (m_first || n->visible != m_visible) {
        m_visible = n->visible;
        if (m_visible)
            w.show();
        else
            w.hide();
        redrawAround();
    }
    if (m_first || n->enabled != m_enabled) {
        m_enabled = n->enabled;
        if (m_enabled)
            w.activate();
        else
            w.deactivate();
        redrawAround();
    }
    if (n->invalidations != m_invalidations) {
        m_invalidations = n->invalidations;
        redrawAround();
    }
    refreshContent(m_first);
    m_first = false;
}

bool ControlView::tabStop() const {
    HWND n = m_node.get();
    return n != nullptr && (n->style & WS_TABSTOP) != 0 && n->visible && n->enabled && focusable();
}

void ControlView::redrawAround() {
    Fl_Widget& w = widget();
    if (Fl_Window* window = w.window())
        window->redraw();
    else
        w.redraw();
}

DialogView* ControlView::dialog() const {
    auto* self = const_cast<ControlView*>(this);
    return dynamic_cast<DialogView*>(self->widget().window());
}

void ControlView::act(const std::function<void(Actions&)>& action) {
    HWND n = node();
    if (n != nullptr) perform(dialogOf(n), action);
}

ControlView* makeControlView(HWND control, const DialogUnits& units) {
    const RECT& r = control->pixelRect;
    const int x = r.left;
    const int y = r.top;
    const int w = std::max(1, static_cast<int>(r.right - r.left));
    const int h = std::max(1, static_cast<int>(r.bottom - r.top));
    const int size = fontSize(units);
    switch (control->kind) {
        case WindowKind::Edit:
            return new EditView(control, x, y, w, h, size);
        case WindowKind::Button:
            if (buttonType(control) == BS_GROUPBOX) return new GroupBoxView(control, x, y, w, h, size);
            return new ButtonView(control, x, y, w, h, size);
        case WindowKind::Static: {
            auto* view = new StaticView(control, x, y, w, h, size);
            // A bitmap that is not centred sizes its control, as the system's static does.
            const DWORD type = control->style & SS_TYPEMASK;
            if (const res::Picture* picture = pictureOf(control);
                picture != nullptr &&
                (type == SS_ICON || (type == SS_BITMAP && !(control->style & SS_CENTERIMAGE)))) {
                view->size(picture->width, picture->height);
            }
            return view;
        }
        case WindowKind::ComboBox:
            return new ComboView(control, x, y, w, h, size);
        case WindowKind::ListBox:
            return new ListView(control, x, y, w, h, size);
        default:
            return new OtherView(control, x, y, w, h, size);
    }
}

}  // namespace cadui::screen
