// Drawing off the screen in the windows' own way, and the ink of what was drawn: for comparing what a
// control draws with what it ought to draw.
#pragma once

#include <FL/Enumerations.H>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cadui::testing {

// A picture: its colours (0xRRGGBB) row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colours;
    std::uint32_t at(int x, int y) const { return colours[static_cast<std::size_t>(y * width + x)]; }
};

// An FLTK colour as 0xRRGGBB.
std::uint32_t rgbOf(Fl_Color colour);

// What `draw` paints on a w × h picture of the background colour, drawing at 0, 0 and the picture's size.
Pixels drawOffscreen(int w, int h, Fl_Color background, const std::function<void()>& draw);

// What differs from the background in a rectangle of a picture: where it lies in the picture and its
// pixels. Two inks are the same when they have the same size and pixels, wherever they lie.
struct Ink {
    int left = 0;
    int top = 0;
    Pixels pixels;
    bool empty() const { return pixels.width == 0; }
};
Ink inkOf(const Pixels& picture, std::uint32_t background, int x, int y, int w, int h);
Ink inkOf(const Pixels& picture, std::uint32_t background);
bool sameInk(const Ink& a, const Ink& b);
std::string describe(const Ink& ink);

// One line of text drawn whole in the windows' face, in black at a size on the background: in a box with
// plenty of room around it. With `prefix`, '&' marks its mnemonic.
Ink wholeLine(const std::string& text, int size, Fl_Color background, bool prefix = false);

}  // namespace cadui::testing
