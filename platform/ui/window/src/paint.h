// How the windows draw: the dialog font, texts with their mnemonics and line breaks, the classic 3D edges,
// and the module pictures as images.
#pragma once

#include <FL/Enumerations.H>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cadui/resourcedata.h"

class Fl_RGB_Image;

namespace cadui::screen::paint {

// The one face every text is drawn in: a CJK font whose CJK characters take an em, as in the dialogs' own
// font, and whose Latin letters take about half an em (capitals more; see layout()). Sizes are pixel
// heights.
inline constexpr Fl_Font kFont = FL_FREE_FONT;
// The sunken 2-pixel edge of edits and lists as an FLTK box type, filled with the widget's colour.
inline constexpr Fl_Boxtype kSunkenBox = FL_FREE_BOXTYPE;
// Registers the face and the box type; once, when the display opens.
void registerLook();

// The colours of a dialog of the suite's era.
inline constexpr Fl_Color kFace = 0xD4D0C800;    // dialog face, buttons
inline constexpr Fl_Color kShadow = 0x80808000;  // the dark half of an edge
inline constexpr Fl_Color kDarkShadow = 0x40404000;
inline constexpr Fl_Color kHighlight = 0xFFFFFF00;  // the light half
inline constexpr Fl_Color kLight = 0xD4D0C800;
inline constexpr Fl_Color kText = FL_BLACK;
inline constexpr Fl_Color kGrayText = 0x80808000;   // disabled texts
inline constexpr Fl_Color kWindow = FL_WHITE;       // edits and lists
inline constexpr Fl_Color kSelection = 0x0A246A00;  // selected items and text
inline constexpr Fl_Color kSelectionText = FL_WHITE;

// A text with its mnemonic taken out: "&&" reads "&", and the character after a single '&' is underlined.
struct Mnemonic {
    std::string text;
    std::size_t underline = std::string::npos;  // byte offset of the underlined character
};
Mnemonic mnemonic(std::string_view text);

// The lines a text is drawn in within `width` pixels in the current font: its own line breaks first, then
// breaks at blanks, or between two characters where one is CJK; a word wider than the width is cut.
// Tabs are expanded to the next multiple of eight character widths.
struct Line {
    std::size_t begin;  // byte offsets into the text
    std::size_t end;
};
std::vector<Line> wrap(std::string_view text, int width);

enum class Align { Left, Center, Right };

// Draws a text in a box: top-aligned lines (or its lines centred vertically). The lines whose em square the
// box holds are drawn whole, as far as their glyphs reach out of it (see LineMetrics); the text is cut at the
// box only where it is too long for it.
struct TextStyle {
    int size = 13;
    Align align = Align::Left;
    bool wrap = true;
    bool vcenter = false;
    bool prefix = true;  // '&' marks a mnemonic
    // A text that the box cannot show whole in this face, but could in the dialogs' own font, is broken as
    // that font breaks it and each line too wide is drawn condensed to the box's width (see layout()).
    bool condense = false;
    Fl_Color color = kText;
};
void text(std::string_view text, int x, int y, int w, int h, const TextStyle& style);

// How a text is drawn in a box of w × h pixels. The dialogs' templates were sized for a font whose Latin
// letters, digits and blanks take half an em and CJK characters a whole one; this face's capitals run wider
// (an H of 9 pixels at 13 against 6.5). A text that does not show whole in its box, its lines more than
// the box holds or wider than it, while it would in that font, is broken where that font breaks it, and
// a line still too wide has its characters drawn closer together, to the box's width.
struct Layout {
    struct Row {
        Line line;
        int width;     // as drawn
        double scale;  // the factor the characters' offsets are drawn at: 1, or less where condensed
    };
    std::string shown;  // the text as drawn: mnemonic taken out, tabs expanded
    std::size_t underline = std::string::npos;
    std::vector<Row> rows;
};
Layout layout(std::string_view text, int w, int h, const TextStyle& style);
// How many lines a box of h pixels shows whole (at least one).
int linesShown(int h, int size);
// How a static control of this style (SS_LEFT, SS_CENTER, ...) draws its text at a size.
TextStyle staticText(std::uint32_t style, int size);
// The height of one line of text at a size.
int lineHeight(int size);
// Where the face's glyphs stand in a line at a size. The baseline lies `rise` below the line's top, so that
// the ideographs' em square fills the line's first `size` rows as the dialogs' own font fills it; every
// glyph of the face keeps within `ascent` above the baseline and `descent` below it, and the tallest
// (accents, quotes) and deepest (descenders) reach out of the em square by up to overreach() rows.
struct LineMetrics {
    int rise = 0;
    int ascent = 0;
    int descent = 0;
};
LineMetrics lineMetrics(int size);
// How far out of its box a text drawn at a size may paint.
int overreach(int size);
// The width of the widest line of a text (its own line breaks only), mnemonic taken out.
int textWidth(std::string_view text, int size, bool prefix = true);
// How wide and how many lines a text is when wrapped within `limit` pixels as text() wraps it.
struct Extent {
    int width = 0;
    int lines = 0;
};
Extent measure(std::string_view text, int size, int limit, bool prefix);

// Edges: the classic raised and sunken 2-pixel bevels, the etched line of group boxes.
void raised(int x, int y, int w, int h);
void pressed(int x, int y, int w, int h);
void sunken(int x, int y, int w, int h);
void etchedFrame(int x, int y, int w, int h);
// The dotted focus rectangle.
void focusRect(int x, int y, int w, int h);

// A push button's face (not its text): raised, pressed or with the default button's dark frame.
void buttonFace(int x, int y, int w, int h, bool down, bool isDefault);

// A picture of a module as an image to draw, an icon transparent where its mask says; the picture's own data
// must outlive it only while it is made.
class Picture {
public:
    explicit Picture(const res::Picture& picture);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int width() const { return m_width; }
    int height() const { return m_height; }
    Fl_Color topLeft() const { return m_topLeft; }
    void draw(int x, int y) const;
    const Fl_RGB_Image& image() const { return *m_image; }

private:
    int m_width;
    int m_height;
    Fl_Color m_topLeft;
    std::vector<unsigned char> m_rgb;
    std::unique_ptr<Fl_RGB_Image> m_image;
};

// The icons of message boxes, 32 × 32 at x, y: MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION,
// MB_ICONASTERISK.
void messageIcon(unsigned icon, int x, int y);

}  // namespace cadui::screen::paint
