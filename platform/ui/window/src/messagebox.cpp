// Message boxes: the text beside its icon, the buttons centred below, in the system's own words.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>

#include <algorithm>

#include "caduiwindow/screen.h"
#include "paint.h"
#include "views.h"

namespace cadui::screen {

namespace {

// Pixel sizes for the layout: the text's font size, the margin around the content, the icon's
// square and each button's fixed width, height and gap.
constexpr int kTextSize = 12;
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;

// The label BoxButton draws for each answer id; any other id gets an empty label. The Yes and No
// labels carry an '&' mark, and handle() answers the plain y and n keys for them.
const char* buttonText(int id) {
    switch (id) {
        case IDOK:
            return "确定";
        case IDCANCEL:
            return "取消";
        case IDYES:
            return "是(&Y)";
        case IDNO:
            return "否(&N)";
        default:
            return "";
    }
}

// A flat button that paints its whole face itself, since its own box is switched off, and keeps
// the answer id that the window's callback reports when it is pressed.
class BoxButton : public Fl_Button {
public:
    BoxButton(int x, int y, int id) : Fl_Button(x, y, kButtonWidth, kButtonHeight), m_id(id) {
        box(FL_NO_BOX);
    }
    int id() const { return m_id; }

    // The focused button gets buttonFace's dark frame and a dotted focus rectangle 4 pixels in;
    // while it is held down (value nonzero) the label moves one pixel right and down with the
    // pressed bevel.
    void draw() override {
        const bool focused = Fl::focus() == this;
        paint::buttonFace(x(), y(), w(), h(), value() != 0, focused);
        paint::TextStyle style;
        style.size = kTextSize;
        style.align = paint::Align::Center;
        style.wrap = false;
        style.vcenter = true;
        const int shift = value() != 0 ? 1 : 0;
        paint::text(buttonText(m_id), x() + 2 + shift, y() + 2 + shift, w() - 4, h() - 4, style);
        if (focused) paint::focusRect(x() + 4, y() + 4, w() - 8, h() - 8);
    }

private:
    int m_id;
};

}  // namespace

class MessageBox::Window : public Fl_Double_Window {
public:
    // The window's size comes from the text before any button exists. For example, with one OK
    // button, no icon and text measuring 150 by 2 lines: m_textH is 2 × 13 = 26, content is 26,
    // m_textX is 12, width is max(174, 99, 120) = 174, height is 12 + 26 + 16 + 23 + 12 = 89, and
    // the button's left is (174 − 75) / 2 = 49.
    explicit Window(const MessageBoxRequest& request)
        : Fl_Double_Window(100, 100),
          m_text(request.text),
          m_icon(request.type & MB_ICONMASK),
          m_buttons(messageBoxButtons(request.type)) {
        // An empty caption falls back to application().
        m_caption = request.caption.empty() ? application() : request.caption;
        copy_label(m_caption.c_str());
        color(paint::kFace);
        // The text wraps at five eighths of the screen's width, but never narrower than 200
        // pixels.
        const int limit = std::max(200, Fl::w() * 5 / 8);
        const paint::Extent extent = paint::measure(m_text, kTextSize, limit, false);
        m_textX = kMargin + (m_icon != 0 ? kIconSize + kMargin : 0);
        m_textW = std::max(extent.width, 1);
        m_textH = extent.lines * paint::lineHeight(kTextSize);
        // The content band is as tall as the taller of the text and the icon; each of them is
        // centred vertically inside it.
        const int content = std::max(m_textH, m_icon != 0 ? kIconSize : 0);
        m_textY = kMargin + (content - m_textH) / 2;
        m_iconY = kMargin + (content - kIconSize) / 2;
        const int count = static_cast<int>(m_buttons.size());
        const int buttonsWidth = count * kButtonWidth + (count - 1) * kButtonGap;
        const int width = std::max({m_textX + m_textW + kMargin, buttonsWidth + 2 * kMargin, 120});
        const int height = kMargin + content + 16 + kButtonHeight + kMargin;
        size(width, height);
        size_range(width, height, width, height);
        // This starting left centres the row of buttons; each button sits one margin above the
        // bottom edge and steps right by its width plus the gap.
        int left = (width - buttonsWidth) / 2;
        const int defaultButton = messageBoxDefault(request.type);
        for (const int id : m_buttons) {
            auto* button = new BoxButton(left, height - kMargin - kButtonHeight, id);
            // The cast holds because every button is built as a direct child of this window.
            button->callback([](Fl_Widget* widget, void*) {
                auto* pressed = static_cast<BoxButton*>(widget);
                static_cast<Window*>(pressed->window())->choose(pressed->id());
            });
            if (id == defaultButton) m_default = button;
            left += kButtonWidth + kButtonGap;
        }
        end();
        // The close box takes the same path as Escape, so it closes only where escape() can pick
        // an answer.
        callback([](Fl_Widget* window, void*) { static_cast<Window*>(window)->escape(); });
        // The window is positioned before it is shown so it appears in place; focus goes to the
        // default button once the window is showing.
        placeOver(request.owner);
        set_modal();
        showFilled(*this);
        if (m_default != nullptr) m_default->take_focus();
        wantKeyboard(this);
    }

    ~Window() override { forget(this); }

    // Read through MessageBox::answered() and answer(); answer means something only after answered
    // is set.
    bool answered = false;
    int answer = 0;

    // Only the first choice counts: later clicks or keys are ignored, so the recorded answer
    // cannot change. The window hides itself once answered.
    void choose(int id) {
        if (answered) return;
        answered = true;
        answer = id;
        hide();
    }

    int handle(int event) override {
        if (event == FL_KEYBOARD || event == FL_SHORTCUT) {
            const int key = Fl::event_key();
            const auto has = [this](int id) {
                return std::find(m_buttons.begin(), m_buttons.end(), id) != m_buttons.end();
            };
            if (key == FL_Enter || key == FL_KP_Enter) {
                // Enter answers with the focused button, else the default button, else the first
                // button in the list.
                auto* focused = dynamic_cast<BoxButton*>(Fl::focus());
                choose(focused != nullptr     ? focused->id()
                       : m_default != nullptr ? m_default->id()
                                              : m_buttons.front());
                return 1;
            }
            if (key == FL_Escape) {
                escape();
                return 1;
            }
            // The y and n keys answer only when the box has that button.
            if ((key == 'y' && has(IDYES)) || (key == 'n' && has(IDNO))) {
                choose(key == 'y' ? IDYES : IDNO);
                return 1;
            }
            // Tab and the arrows cycle the focus through the buttons; Left, Up and Shift+Tab go
            // backwards.
            if (key == FL_Tab || key == FL_Left || key == FL_Right || key == FL_Up || key == FL_Down) {
                const bool back =
                    key == FL_Left || key == FL_Up || (key == FL_Tab && (Fl::event_state() & FL_SHIFT));
                moveFocus(back);
                return 1;
            }
        }
        return Fl_Double_Window::handle(event);
    }

    // The face and buttons are drawn first, then the icon and the text on top of the face. The
    // text box is one pixel wider than the measured width, which gives a line of exactly that
    // width room when text() wraps it again.
    void draw() override {
        Fl_Double_Window::draw();
        if (m_icon != 0) paint::messageIcon(m_icon, kMargin, m_iconY);
        paint::TextStyle style;
        style.size = kTextSize;
        style.prefix = false;
        paint::text(m_text, m_textX, m_textY, m_textW + 1, m_textH, style);
    }

private:
    // Escape and the close box: Cancel where there is one, OK in a box that has only OK; a box that asks
    // yes or no must be answered.
    void escape() {
        const auto has = [this](int id) {
            return std::find(m_buttons.begin(), m_buttons.end(), id) != m_buttons.end();
        };
        if (has(IDCANCEL))
            choose(IDCANCEL);
        else if (m_buttons.size() == 1)
            choose(m_buttons.front());
    }

    // Finds the focused child's index (0 if no child has focus) and steps one child with
    // wrap-around. For example, with 3 buttons, at 0 and going back: ((0 − 1) % 3 + 3) % 3 = 2.
    // The redraw repaints the focus frames.
    void moveFocus(bool back) {
        const int count = children();
        int at = 0;
        for (int i = 0; i < count; ++i) {
            if (child(i) == Fl::focus()) at = i;
        }
        child(((at + (back ? -1 : 1)) % count + count) % count)->take_focus();
        redraw();
    }

    // Centres the box over the owner's dialog, else over the active window's dialog, else over the
    // screen when neither is shown. The position is clamped so it is never negative.
    void placeOver(HWND owner) {
        DialogView* view = viewOfDialog(dialogOf(owner));
        if (view == nullptr) view = viewOfDialog(activeWindow());
        int ox = Fl::x(), oy = Fl::y(), ow = Fl::w(), oh = Fl::h();
        if (view != nullptr && view->shown()) ox = view->x(), oy = view->y(), ow = view->w(), oh = view->h();
        position(std::max(0, ox + (ow - w()) / 2), std::max(0, oy + (oh - h()) / 2));
    }

    std::string m_text;
    std::string m_caption;
    // Only the icon bits of the request's type.
    unsigned m_icon;
    std::vector<int> m_buttons;
    // Null when no button matches messageBoxDefault.
    BoxButton* m_default = nullptr;
    int m_textX = 0, m_textY = 0, m_textW = 0, m_textH = 0, m_iconY = 0;
};

MessageBox::MessageBox(const MessageBoxRequest& request) {
    Fl_Group::current(nullptr);  // a top-level window, whatever is being built
    m_window = std::make_unique<Window>(request);
    refresh();
}

// Hides the window before destroying it.
MessageBox::~MessageBox() {
    m_window->hide();
    m_window.reset();
}

bool MessageBox::answered() const {
    return m_window->answered;
}

int MessageBox::answer() const {
    return m_window->answer;
}

}  // namespace cadui::screen
