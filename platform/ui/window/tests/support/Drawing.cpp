/*
 * Draws into an X pixmap through FLTK and reads it back as 0xRRGGBB pixels. It then cuts out the
 * bounding box of everything that differs from the background. wholeLine chains these steps to
 * give the reference ink of one line of text. sameInk compares two such boxes by size and pixels
 * only, so a control's text can be checked wherever it sits.
 */
#include "Drawing.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>

#include "paint.h"

namespace cadui::testing {

std::uint32_t rgbOf(Fl_Color colour) {
    unsigned char r = 0, g = 0, b = 0;
    Fl::get_color(colour, r, g, b);
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

Pixels drawOffscreen(int w, int h, Fl_Color background, const std::function<void()>& draw) {
    // fl_display and fl_visual are only valid once the display is open. The pixmap takes the
    // visual's depth so FLTK can draw into it.
    fl_open_display();
    const Pixmap pixmap =
        XCreatePixmap(fl_display, RootWindow(fl_display, fl_screen), static_cast<unsigned>(w),
                      static_cast<unsigned>(h), static_cast<unsigned>(fl_visual->depth));
    {
        fl_begin_offscreen(pixmap);
        // The background is filled first, so any pixel `draw` leaves untouched reads as the
        // background colour.
        fl_color(background);
        fl_rectf(0, 0, w, h);
        draw();
        fl_end_offscreen();
    }
    Pixels out;
    out.width = w;
    out.height = h;
    XImage* image = XGetImage(fl_display, pixmap, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            out.colours.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
    XDestroyImage(image);
    XFreePixmap(fl_display, pixmap);
    return out;
}

// The rectangle is clipped to the picture. left and top start at the far edges and inkRight and
// inkBottom at the near ones, so the first ink pixel sets all four. With no ink, left stays at or
// past inkRight and an empty Ink is returned. Ink in columns 3–5 gives left 3 and width 3.
Ink inkOf(const Pixels& picture, std::uint32_t background, int x, int y, int w, int h) {
    const int right = std::min(x + w, picture.width);
    const int bottom = std::min(y + h, picture.height);
    x = std::max(x, 0);
    y = std::max(y, 0);
    int left = right, top = bottom, inkRight = x, inkBottom = y;
    for (int row = y; row < bottom; ++row) {
        for (int column = x; column < right; ++column) {
            if (picture.at(column, row) == background) continue;
            left = std::min(left, column);
            top = std::min(top, row);
            inkRight = std::max(inkRight, column + 1);
            inkBottom = std::max(inkBottom, row + 1);
        }
    }
    Ink ink;
    if (left >= inkRight) return ink;
    ink.left = left;
    ink.top = top;
    ink.pixels.width = inkRight - left;
    ink.pixels.height = inkBottom - top;
    for (int row = top; row < inkBottom; ++row) {
        for (int column = left; column < inkRight; ++column)
            ink.pixels.colours.push_back(picture.at(column, row));
    }
    return ink;
}

Ink inkOf(const Pixels& picture, std::uint32_t background) {
    return inkOf(picture, background, 0, 0, picture.width, picture.height);
}

// left and top are left out, so the same glyphs at different places compare equal.
bool sameInk(const Ink& a, const Ink& b) {
    return a.pixels.width == b.pixels.width && a.pixels.height == b.pixels.height &&
           a.pixels.colours == b.pixels.colours;
}

std::string describe(const Ink& ink) {
    if (ink.empty()) return "no ink";
    return std::to_string(ink.pixels.width) + " × " + std::to_string(ink.pixels.height) + " pixels at " +
           std::to_string(ink.left) + ", " + std::to_string(ink.top);
}

Ink wholeLine(const std::string& text, int size, Fl_Color background, bool prefix) {
    screen::paint::TextStyle style;
    style.size = size;
    style.align = screen::paint::Align::Center;
    style.wrap = false;
    style.vcenter = true;
    style.prefix = prefix;
    // The box leaves two ems on each side and about six lines of height around the centred line,
    // e.g. text + 52 by 78 at size 13, so nothing is clipped.
    const int w = screen::paint::textWidth(text, size, prefix) + 4 * size;
    const int h = 6 * size;
    const Pixels drawn =
        drawOffscreen(w, h, background, [&] { screen::paint::text(text, 0, 0, w, h, style); });
    // The background goes through rgbOf so it compares with colours read back from the pixmap.
    return inkOf(drawn, rgbOf(background));
}

}  // namespace cadui::testing
