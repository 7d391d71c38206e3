#include "screen.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "cadforms/metrics.h"
#include "keymap.h"
#include "raster.h"

namespace cadforms {

namespace {

Fl_Color flColor(TColor color) {
    const auto value = static_cast<std::uint32_t>(ColorToRGB(color));
    return fl_rgb_color(static_cast<uchar>(value), static_cast<uchar>(value >> 8),
                        static_cast<uchar>(value >> 16));
}

// The toolkit's font for a face and style, registered on first use; fontconfig finds the face or the one
// that stands in for it.
Fl_Font fontOf(const TFont& font) {
    static std::map<std::string, Fl_Font>
        known;  // the names must stay where they are: the toolkit keeps them
    const TFontStyles style = font.Style;
    const bool bold = style.Contains(fsBold);
    const bool italic = style.Contains(fsItalic);
    const char prefix = bold && italic ? 'P' : bold ? 'B' : italic ? 'I' : ' ';
    const std::string name = prefix + static_cast<std::string>(font.Name);
    auto found = known.find(name);
    if (found == known.end()) {
        const auto index = static_cast<Fl_Font>(FL_FREE_FONT + static_cast<int>(known.size()));
        found = known.emplace(name, index).first;
        Fl::set_font(index, found->first.c_str());
    }
    return found->second;
}

class ScreenMetrics : public TextMetrics {
public:
    TSize extent(const TFont& font, const std::string& text) const override {
        fl_font(fontOf(font), font.pixelSize());
        return TSize{static_cast<int>(std::ceil(fl_width(text.c_str()))), fl_height()};
    }
};

bool displayOpen = false;

bool onScreen(Fl_Window& window) {
    XWindowAttributes attributes{};
    return window.shown() && XGetWindowAttributes(fl_display, fl_xid(&window), &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

}  // namespace

namespace screen {

bool open(std::string& why) {
    if (displayOpen) return true;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        why = "there is no display (DISPLAY is not set)";
        return false;
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        why = std::string("cannot open the display \"") + name + "\"";
        return false;
    }
    fl_open_display(display);
    // The desktop groups and names the program's windows by their class: the program's name.
    Fl_Window::default_xclass(program_invocation_short_name);
    static const ScreenMetrics metrics;
    setTextMetrics(&metrics);
    displayOpen = true;
    return true;
}

bool isOpen() {
    return displayOpen;
}

void wait(std::optional<Milliseconds> timeout) {
    Fl::wait(timeout ? std::max(0.0, static_cast<double>(timeout->count()) / 1000.0) : 1e20);
}

TSize desktop() {
    return TSize{DisplayWidth(fl_display, fl_screen), DisplayHeight(fl_display, fl_screen)};
}

}  // namespace screen

FormWindow::FormWindow(TForm& form)
    : Fl_Double_Window(form.Left, form.Top, form.Width, form.Height), m_form(form) {
    end();
    box(FL_NO_BOX);  // draw() covers the whole window
    callback([](Fl_Widget*, void* data) { static_cast<TForm*>(data)->Close(); }, &m_form);
    updateTitles();
}

FormWindow::~FormWindow() {
    Fl::remove_timeout(takeKeyboard, this);
}

void FormWindow::showForm() {
    const bool shownBefore = shown();
    border(m_form.BorderStyle != bsNone ? 1 : 0);
    updateTitles();
    updateBounds();
    const Atom state = XInternAtom(fl_display, "_NET_WM_STATE", False);
    show();
    // The toolkit marks a borderless window as one the task bar skips, the only state it gives a form's
    // window; a form keeps its entry there, border or not, as a program's window does. Taken off in the same
    // batch of requests as the mapping (the atom was asked for before), ahead of a window manager's reading.
    if (!shownBefore && !border()) XDeleteProperty(fl_display, fl_xid(this), state);
    m_keyboardTries = 0;
    Fl::remove_timeout(takeKeyboard, this);
    Fl::add_timeout(0.0, takeKeyboard, this);
}

// A window shown by the program gets the keyboard, as the system activates a program's new main window;
// the display takes that only once the window is on the screen.
void FormWindow::takeKeyboard(void* data) {
    auto* window = static_cast<FormWindow*>(data);
    if (!window->visible()) return;
    if (!onScreen(*window)) {
        if (++window->m_keyboardTries < 250) Fl::repeat_timeout(0.02, takeKeyboard, data);
        return;
    }
    XRaiseWindow(fl_display, fl_xid(window));
    XSetInputFocus(fl_display, fl_xid(window), RevertToParent, CurrentTime);
}

void FormWindow::updateTitles() {
    m_caption = m_form.Caption;
    m_title = Application != nullptr ? static_cast<std::string>(Application->Title) : m_caption;
    // The desktop shows a window's name in its title bar and in its entry in the task bar, and an iconified
    // window's icon name. A form with a border shows its caption in its title bar; a form without one has no
    // title bar, and its entry reads the application's title, the program's name on the desktop.
    label(m_form.BorderStyle != bsNone ? m_caption.c_str() : m_title.c_str(), m_title.c_str());
    if (Application != nullptr && !Application->Icon->Empty) {
        icon(&rendered(m_icon, *Application->Icon, Application->Icon->Width, Application->Icon->Height));
    }
}

void FormWindow::updateBounds() {
    if (x() != m_form.Left || y() != m_form.Top || w() != m_form.Width || h() != m_form.Height)
        resize(m_form.Left, m_form.Top, m_form.Width, m_form.Height);
    redraw();
}

Fl_RGB_Image& FormWindow::rendered(Rendered& cache, const TGraphic& picture, int width, int height) {
    const void* identity = picture.resource();  // another picture loaded later is rendered anew
    if (cache.image == nullptr || cache.picture != identity || cache.width != width ||
        cache.height != height) {
        cache.picture = identity;
        cache.width = width;
        cache.height = height;
        cache.rgb = rgbImage(picture, width, height);
        cache.image = std::make_unique<Fl_RGB_Image>(cache.rgb.data(), width, height, 3);
    }
    return *cache.image;
}

void FormWindow::draw() {
    fl_color(flColor(m_form.Color));
    fl_rectf(0, 0, w(), h());
    for (int i = 0; i < m_form.ControlCount; ++i) {
        const TControl* control = m_form.Controls(i);
        if (!control->Visible || control->Width <= 0 || control->Height <= 0) continue;
        fl_push_clip(control->Left, control->Top, control->Width, control->Height);
        if (const auto* image = dynamic_cast<const TImage*>(control)) paintImage(*image);
        if (const auto* label = dynamic_cast<const TLabel*>(control)) paintLabel(*label);
        fl_pop_clip();
    }
}

void FormWindow::paintImage(const TImage& image) {
    const TBitmap& bitmap = *image.Picture->Bitmap;
    if (bitmap.Empty) return;
    Rendered& cache = m_pictures[&image];
    const int width = image.Stretch ? static_cast<int>(image.Width) : static_cast<int>(bitmap.Width);
    const int height = image.Stretch ? static_cast<int>(image.Height) : static_cast<int>(bitmap.Height);
    rendered(cache, bitmap, width, height).draw(image.Left, image.Top);
}

void FormWindow::paintLabel(const TLabel& label) {
    const TFont& font = *label.Font;
    if (!label.Transparent) {
        fl_color(flColor(label.Color));
        fl_rectf(label.Left, label.Top, label.Width, label.Height);
    }
    const std::string caption = label.Caption;
    fl_font(fontOf(font), font.pixelSize());
    fl_color(flColor(font.Color));
    const int ascent = fl_height() - fl_descent();
    const int baseline = label.Top + ascent;
    fl_draw(caption.c_str(), label.Left, baseline);
    const TFontStyles style = font.Style;
    const int width = static_cast<int>(std::ceil(fl_width(caption.c_str())));
    const int thickness = std::max(1, font.pixelSize() / 14);
    if (style.Contains(fsUnderline)) fl_rectf(label.Left, baseline + 1, width, thickness);
    if (style.Contains(fsStrikeOut)) fl_rectf(label.Left, baseline - ascent / 3, width, thickness);
}

int FormWindow::handle(int event) {
    switch (event) {
        case FL_FOCUS:
        case FL_UNFOCUS:
        case FL_ENTER:
        case FL_LEAVE:
        case FL_MOVE:
        case FL_DRAG:
        case FL_KEYUP:
            return 1;
        case FL_KEYDOWN:
        case FL_SHORTCUT:  // a key no widget took: the form has no widget that could
            m_form.keyDown(virtualKey(Fl::event_key()), shiftState(Fl::event_state()));
            return 1;
        case FL_PUSH:
        case FL_RELEASE: {
            const TMouseButton button = Fl::event_button() == FL_RIGHT_MOUSE    ? mbRight
                                        : Fl::event_button() == FL_MIDDLE_MOUSE ? mbMiddle
                                                                                : mbLeft;
            const TPoint point{Fl::event_x(), Fl::event_y()};
            if (event == FL_PUSH)
                m_form.mouseDown(button, point);
            else
                m_form.mouseUp(button, point);
            return 1;
        }
        default:
            return Fl_Double_Window::handle(event);
    }
}

}  // namespace cadforms
