/*
 * Draws the dialogs' look with FLTK: UTF-8 text with '&' mnemonics, tabs and wrapping, bevelled
 * frames, button faces, converted icons and message-box icons. Text takes one path: mnemonic
 * strips the '&' marks and records the underlined index; expandTabs turns tabs into blanks and
 * carries that index along; wrapWith splits the text at newlines, and breakParagraph breaks each
 * paragraph against a width measure; layout chooses between natural and condensed lines; text
 * draws the rows. The measures width and cellWidth read the current FLTK font, so each public
 * entry point calls fl_font before it measures.
 */
#include "paint.h"

#include <FL/Fl.H>
#include <FL/Fl_Image.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "cadui/types.h"

namespace cadui::screen::paint {

namespace {

// The UTF-8 lead byte gives the length; a continuation byte or an invalid lead byte counts as one
// byte. The length is cut to the bytes that remain, so a sequence truncated at the end never reads
// past it. For example, lead 0xE4 gives (0xE4 >> 4) == 0xE, so 3 bytes.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    return std::min(length, text.size() - at);
}

// Continuation bytes are not checked. A sequence cut short falls to the default case and returns
// the lead byte alone. For example, bytes C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
char32_t codePoint(std::string_view text, std::size_t at) {
    const std::size_t length = characterLength(text, at);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    switch (length) {
        case 2:
            return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        case 3:
            return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        case 4:
            return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
                   (byte(3) & 0x3F);
        default:
            return byte(0);
    }
}

// CJK characters (and their punctuation and full-width forms) take a whole em and may end a line anywhere.
bool isWide(char32_t c) {
    return c >= 0x2E80 && c < 0xFFF0;
}

// The dialogs' own font has blanks half an em wide, as its Latin letters are; the face drawn here has
// narrower ones, which would close the gaps the dialogs' texts leave with blanks (for a list set into a
// group box's caption, say). Blanks are laid out at half the font's size instead.
double blankWidth() {
    return fl_size() / 2.0;
}

// Calls draw(begin, end, x) for each run of the text between blanks, x its offset from the text's start;
// returns the width of the whole.
template <class Draw>
double runs(std::string_view text, std::size_t begin, std::size_t end, Draw draw) {
    // Blanks are never passed to draw; each one adds blankWidth, and each run between blanks is
    // measured with fl_width. The loop also visits at == end so that the last run is flushed. For
    // example, "ab cd" at size 12 draws "ab" at 0 and "cd" at fl_width("ab") + 6. Consecutive
    // blanks each add half an em, and the empty runs between them are skipped.
    double x = 0;
    std::size_t run = begin;
    for (std::size_t at = begin; at <= end; ++at) {
        if (at < end && text[at] != ' ') continue;
        if (at > run) {
            draw(run, at, x);
            x += fl_width(text.data() + run, static_cast<int>(at - run));
        }
        if (at < end) x += blankWidth();
        run = at + 1;
    }
    return x;
}

// Rounds the summed width to the nearest pixel.
int width(std::string_view text, std::size_t begin, std::size_t end) {
    return static_cast<int>(runs(text, begin, end, [](std::size_t, std::size_t, double) {}) + 0.5);
}

// Tabs to blanks up to the next multiple of eight columns, a CJK character counting two.
std::string expandTabs(std::string_view text, std::size_t& underline) {
    // underline comes in as an index into text and goes out as the matching index into the result;
    // an index at no character's start is left unchanged. For example, "a\tb" puts 'a' in column
    // 1, the tab adds 7 blanks to reach column 8, and 'b' lands at index 8. A newline resets the
    // column.
    std::string out;
    int column = 0;
    const std::size_t mark = underline;
    for (std::size_t at = 0; at < text.size();) {
        if (at == mark) underline = out.size();
        const std::size_t length = characterLength(text, at);
        const char c = text[at];
        if (c == '\t') {
            do {
                out.push_back(' ');
                ++column;
            } while (column % 8 != 0);
        } else {
            out.append(text.substr(at, length));
            column = c == '\n' ? 0 : column + (isWide(codePoint(text, at)) ? 2 : 1);
        }
        at += length;
    }
    return out;
}

// The width of a stretch of the text in the dialogs' own font: half an em a character, a whole em for a
// CJK character.
int cellWidth(std::string_view text, std::size_t begin, std::size_t end) {
    // For example, two CJK characters and one Latin letter at size 12 give 5 halves, so 5 × 12 / 2
    // = 30.
    int halves = 0;
    for (std::size_t at = begin; at < end; at += characterLength(text, at)) {
        halves += isWide(codePoint(text, at)) ? 2 : 1;
    }
    return static_cast<int>(halves * fl_size() / 2.0 + 0.5);
}

// Breaks a paragraph into lines no wider than the limit, widths as `measure(text, begin, end)` gives them.
template <class Measure>
void breakParagraph(std::string_view text, std::size_t begin, std::size_t end, int limit, Measure measure,
                    std::vector<Line>& lines) {
    // With no limit, or when the whole paragraph fits, it becomes one line; this includes an empty
    // paragraph.
    if (limit <= 0 || measure(text, begin, end) <= limit) {
        lines.push_back(Line{begin, end});
        return;
    }
    // Each line walks characters until the next one would pass the limit. lastBreak tracks the
    // furthest place the line may end: before a CJK character that is not first on the line, or
    // after a CJK character or a blank.
    std::size_t start = begin;
    while (start < end) {
        std::size_t lastBreak = std::string_view::npos;  // where the line may end, the furthest one so far
        std::size_t at = start;
        while (at < end) {
            const std::size_t next = at + characterLength(text, at);
            const bool wide = isWide(codePoint(text, at));
            if (wide && at > start) lastBreak = at;
            if (measure(text, start, next) > limit) break;
            if (wide || text[at] == ' ') lastBreak = next;
            at = next;
        }
        // The walk reached the paragraph's end, so the rest fits on one line.
        if (at >= end) {
            lines.push_back(Line{start, end});
            break;
        }
        // A blank that does not fit ends the line where it stands; so may a CJK character.
        std::size_t cut = lastBreak != std::string_view::npos && lastBreak > start ? lastBreak : at;
        if (text[at] == ' ') cut = at;
        if (cut == start) cut = start + characterLength(text, start);  // at least one character a line
        // Blanks at the cut are trimmed from the line's end and skipped at the next line's start,
        // so no line begins or ends with them.
        std::size_t lineEnd = cut;
        while (lineEnd > start && text[lineEnd - 1] == ' ') --lineEnd;
        lines.push_back(Line{start, lineEnd});
        start = cut;
        while (start < end && text[start] == ' ') ++start;
    }
}

}  // namespace

// Registers the face used for kFont and the kSunkenBox box type: the fill is inset 2 pixels inside
// the sunken bevel, and the trailing numbers are the inset FLTK gives to the box's contents on
// each side.
void registerLook() {
    Fl::set_font(kFont, " WenQuanYi Micro Hei");
    Fl::set_boxtype(
        kSunkenBox,
        [](int x, int y, int w, int h, Fl_Color color) {
            fl_color(color);
            fl_rectf(x + 2, y + 2, w - 4, h - 4);
            sunken(x, y, w, h);
        },
        2, 2, 4, 4);
}

// "&&" gives a literal '&'. The first single '&' is dropped and marks the index of the next
// character in the stripped text; later single '&'s are dropped without marking, and so is a
// trailing '&'. For example, "&Save && Exit" becomes "Save & Exit" with underline 0.
Mnemonic mnemonic(std::string_view text) {
    Mnemonic result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            result.text.push_back(text[i]);
            continue;
        }
        if (i + 1 == text.size()) break;
        if (text[i + 1] == '&') {
            result.text.push_back('&');
        } else if (result.underline == std::string::npos) {
            result.underline = result.text.size();
        }
        if (text[i + 1] == '&') ++i;
    }
    return result;
}

namespace {

template <class Measure>
std::vector<Line> wrapWith(std::string_view text, int limit, Measure measure) {
    // Each line break ends a paragraph, a '\r' before it is dropped, and every paragraph is broken
    // on its own. A trailing newline yields a final empty line. For example, "a\r\nb\n" gives
    // [0,1), [3,4) and [5,5).
    std::vector<Line> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t newline = text.find('\n', start);
        std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        if (end > start && text[end - 1] == '\r') --end;
        breakParagraph(text, start, end, limit, measure, lines);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

}  // namespace

// Measures with the current font, so the caller must have called fl_font first.
std::vector<Line> wrap(std::string_view text, int limit) {
    return wrapWith(text, limit, width);
}

int lineHeight(int size) {
    return size + 1;
}

// rise is how far the ideograph's top stands above the baseline (dy is negative above it); text()
// adds it to a row's top to get that row's baseline. Ascent and descent come from the font's own
// metrics and size the clip.
LineMetrics lineMetrics(int size) {
    fl_font(kFont, size);
    // An ideograph whose strokes run along the em square's edges.
    int dx = 0, dy = 0, w = 0, h = 0;
    fl_text_extents("国", dx, dy, w, h);
    LineMetrics metrics;
    metrics.rise = -dy;
    metrics.descent = fl_descent();
    metrics.ascent = fl_height() - metrics.descent;
    return metrics;
}

// How far the font's height exceeds its nominal size, never negative; text() widens a row's clip
// by this much on each side.
int overreach(int size) {
    fl_font(kFont, size);
    return std::max(0, fl_height() - size);
}

// Only newlines break the text here, and tabs are measured as they stand. The result is the widest
// line.
int textWidth(std::string_view text, int size, bool prefix) {
    const std::string shown = prefix ? mnemonic(text).text : std::string(text);
    fl_font(kFont, size);
    int widest = 0;
    for (const Line& line : wrap(shown, 0)) widest = std::max(widest, width(shown, line.begin, line.end));
    return widest;
}

// Wraps the text at the limit and reports its widest line and its count of lines.
Extent measure(std::string_view raw, int size, int limit, bool prefix) {
    Mnemonic marked = prefix ? mnemonic(raw) : Mnemonic{std::string(raw), std::string::npos};
    const std::string shown = expandTabs(marked.text, marked.underline);
    fl_font(kFont, size);
    Extent extent;
    for (const Line& line : wrap(shown, limit)) {
        extent.width = std::max(extent.width, width(shown, line.begin, line.end));
        ++extent.lines;
    }
    return extent;
}

// Never less than one line, even when the box is shorter than a line.
int linesShown(int h, int size) {
    return std::max(1, h / lineHeight(size));
}

// Only the left, centre and right static types wrap; every other type stays on single lines and
// aligned left. Condensing is always allowed.
TextStyle staticText(std::uint32_t style, int size) {
    const std::uint32_t type = style & SS_TYPEMASK;
    TextStyle text;
    text.size = size;
    text.align = type == SS_CENTER ? Align::Center : type == SS_RIGHT ? Align::Right : Align::Left;
    text.wrap = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    text.vcenter = (style & SS_CENTERIMAGE) != 0;
    text.prefix = (style & SS_NOPREFIX) == 0;
    text.condense = true;
    return text;
}

// Lines are wrapped first at the face's natural widths. If condensing is allowed and they do not
// fit (more lines than the box holds, or a line wider than w), the text is wrapped again with
// cellWidth. When those lines fit, they are used, and each line wider than w is squeezed to w:
// natural 125 in a box 100 wide gives width 100 and scale 0.8. Otherwise the natural lines are
// kept at scale 1.
Layout layout(std::string_view raw, int w, int h, const TextStyle& style) {
    Mnemonic marked = style.prefix ? mnemonic(raw) : Mnemonic{std::string(raw), std::string::npos};
    Layout laid;
    laid.underline = marked.underline;
    laid.shown = expandTabs(marked.text, laid.underline);
    const std::string& shown = laid.shown;
    fl_font(kFont, style.size);
    const int limit = style.wrap ? w : 0;
    std::vector<Line> lines = wrap(shown, limit);
    const auto showsWhole = [&](const std::vector<Line>& candidate, auto measure) {
        if (static_cast<int>(candidate.size()) > linesShown(h, style.size)) return false;
        return std::all_of(candidate.begin(), candidate.end(),
                           [&](const Line& line) { return measure(shown, line.begin, line.end) <= w; });
    };
    bool condensed = false;
    if (style.condense && !showsWhole(lines, width)) {
        std::vector<Line> asDialogFont = wrapWith(shown, limit, cellWidth);
        if (showsWhole(asDialogFont, cellWidth)) {
            lines = std::move(asDialogFont);
            condensed = true;
        }
    }
    for (const Line& line : lines) {
        const int natural = width(shown, line.begin, line.end);
        if (condensed && natural > w) {
            laid.rows.push_back({line, w, static_cast<double>(w) / natural});
        } else {
            laid.rows.push_back({line, natural, 1.0});
        }
    }
    return laid;
}

void text(std::string_view raw, int x, int y, int w, int h, const TextStyle& style) {
    const Layout laid = layout(raw, w, h, style);
    const std::string& shown = laid.shown;
    const LineMetrics metrics = lineMetrics(style.size);
    const int reach = overreach(style.size);
    fl_font(kFont, style.size);
    const int height = lineHeight(style.size);
    int top = y;
    // With vcenter, the whole block of rows is centred in the box's height.
    if (style.vcenter) top = y + (h - height * static_cast<int>(laid.rows.size())) / 2;
    // Disabled texts are embossed: a light copy below and to the right of the grey one.
    const bool embossed = style.color == kGrayText;
    const int emboss = embossed ? 1 : 0;
    for (const Layout::Row& row : laid.rows) {
        const Line& line = row.line;
        int left = x;
        if (style.align == Align::Center) left = x + (w - row.width) / 2;
        if (style.align == Align::Right) left = x + w - row.width;
        const int baseline = top + metrics.rise;
        // A line whose em square the box holds is drawn whole, however far its glyphs reach out of the box
        // (and out of their advances, where the line fits the box's width); any other line is cut at the box.
        if (top >= y && top + style.size <= y + h) {
            // The extra reach is allowed only when the row lies inside the box horizontally.
            const int margin = left >= x && left + row.width <= x + w ? reach : 0;
            fl_push_clip(x - margin, baseline - metrics.ascent, w + 2 * margin + emboss,
                         metrics.ascent + metrics.descent + emboss);
        } else {
            fl_push_clip(x, y, w, h);
        }
        // Where a character of the line starts, from the line's left.
        const auto offset = [&](std::size_t at) {
            return runs(shown, line.begin, at, [](std::size_t, std::size_t, double) {}) * row.scale;
        };
        // When embossed, pass 0 draws the highlight copy one pixel right and down, and pass 1
        // draws the text's own colour over it.
        for (int pass = embossed ? 0 : 1; pass < 2; ++pass) {
            const int shift = pass == 0 ? 1 : 0;
            fl_color(pass == 0 ? kHighlight : style.color);
            // At scale 1 each run is drawn whole; a condensed row draws each non-blank character
            // at its scaled offset instead.
            if (row.scale == 1.0) {
                runs(shown, line.begin, line.end, [&](std::size_t from, std::size_t to, double x) {
                    fl_draw(shown.data() + from, static_cast<int>(to - from),
                            static_cast<int>(left + shift + x + 0.5), baseline + shift);
                });
            } else {
                // Condensed: each character at its offset drawn closer.
                for (std::size_t at = line.begin; at < line.end; at += characterLength(shown, at)) {
                    if (shown[at] == ' ') continue;
                    fl_draw(shown.data() + at, static_cast<int>(characterLength(shown, at)),
                            static_cast<int>(left + shift + offset(at) + 0.5), baseline + shift);
                }
            }
            // The underline runs one pixel below the baseline, from the marked character's offset
            // to one pixel before the next character's offset.
            if (laid.underline >= line.begin && laid.underline < line.end) {
                const std::size_t next = laid.underline + characterLength(shown, laid.underline);
                const int from = left + static_cast<int>(offset(laid.underline) + 0.5);
                const int to = left + static_cast<int>(offset(next) + 0.5);
                fl_xyline(from + shift, baseline + 1 + shift, to - 1 + shift);
            }
        }
        fl_pop_clip();
        top += height;
    }
}

namespace {

// Two rings of a 2-pixel edge: each ring's top and left sides in one colour, its bottom and right in another.
void bevel(int x, int y, int w, int h, Fl_Color outerTopLeft, Fl_Color outerBottomRight,
           Fl_Color innerTopLeft, Fl_Color innerBottomRight) {
    fl_color(outerTopLeft);
    fl_xyline(x, y, x + w - 2);
    fl_yxline(x, y, y + h - 2);
    fl_color(outerBottomRight);
    fl_xyline(x, y + h - 1, x + w - 1);
    fl_yxline(x + w - 1, y, y + h - 1);
    fl_color(innerTopLeft);
    fl_xyline(x + 1, y + 1, x + w - 3);
    fl_yxline(x + 1, y + 1, y + h - 3);
    fl_color(innerBottomRight);
    fl_xyline(x + 1, y + h - 2, x + w - 2);
    fl_yxline(x + w - 2, y + 1, y + h - 2);
}

}  // namespace

// raised and sunken share one bevel with the light and dark colours swapped.
void raised(int x, int y, int w, int h) {
    bevel(x, y, w, h, kHighlight, kDarkShadow, kLight, kShadow);
}

// A pressed button shows two flat rectangles, dark outside and shadow inside, in place of a bevel.
void pressed(int x, int y, int w, int h) {
    fl_color(kDarkShadow);
    fl_rect(x, y, w, h);
    fl_color(kShadow);
    fl_rect(x + 1, y + 1, w - 2, h - 2);
}

void sunken(int x, int y, int w, int h) {
    bevel(x, y, w, h, kShadow, kHighlight, kDarkShadow, kLight);
}

// The shadow rectangle is one pixel smaller than the box. The highlight lines drawn just inside
// its top-left, and along the box's bottom and right edges, form the groove.
void etchedFrame(int x, int y, int w, int h) {
    fl_color(kShadow);
    fl_rect(x, y, w - 1, h - 1);
    fl_color(kHighlight);
    fl_xyline(x + 1, y + 1, x + w - 3);
    fl_yxline(x + 1, y + 1, y + h - 3);
    fl_xyline(x, y + h - 1, x + w - 1);
    fl_yxline(x + w - 1, y, y + h - 1);
}

void focusRect(int x, int y, int w, int h) {
    fl_color(kText);
    fl_line_style(FL_DOT);
    fl_rect(x, y, w, h);
    // Restores the default line style so later drawing is not dotted.
    fl_line_style(0);
}

// isDefault adds a one-pixel dark frame and draws the bevel inside it.
void buttonFace(int x, int y, int w, int h, bool down, bool isDefault) {
    fl_color(kFace);
    fl_rectf(x, y, w, h);
    if (isDefault) {
        fl_color(kText);
        fl_rect(x, y, w, h);
        x += 1, y += 1, w -= 2, h -= 2;
    }
    if (down)
        pressed(x, y, w, h);
    else
        raised(x, y, w, h);
}

// Converts to packed RGB, or RGBA when there is a mask. 24-bit pixels are read as three bytes,
// high to low. Smaller depths are palette indices packed from the high bit: at 4 bits and x = 3,
// bit is 12, so byte 1 is shifted by 8 − 4 − 4 = 0 and the low nibble is taken. An index past the
// palette gives black. A set mask bit makes the pixel transparent (alpha 0), and each mask row is
// (width + 7) / 8 bytes.
Picture::Picture(const res::Picture& picture)
    : m_width(picture.width), m_height(picture.height), m_topLeft(FL_BLACK) {
    // An icon is drawn through its mask: red, green, blue and how opaque.
    const int depth = picture.mask != nullptr ? 4 : 3;
    m_rgb.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) *
                 static_cast<std::size_t>(depth));
    unsigned char* out = m_rgb.data();
    for (int y = 0; y < m_height; ++y) {
        const unsigned char* row =
            picture.bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.stride);
        for (int x = 0; x < m_width; ++x) {
            std::uint32_t rgb = 0;
            if (picture.bitsPerPixel == 24) {
                rgb =
                    (std::uint32_t{row[x * 3]} << 16) | (std::uint32_t{row[x * 3 + 1]} << 8) | row[x * 3 + 2];
            } else {
                const int bits = picture.bitsPerPixel;
                const int bit = x * bits;
                const int index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
                rgb = index < picture.paletteSize ? picture.palette[index] : 0;
            }
            *out++ = static_cast<unsigned char>(rgb >> 16);
            *out++ = static_cast<unsigned char>(rgb >> 8);
            *out++ = static_cast<unsigned char>(rgb);
            if (picture.mask != nullptr) {
                const unsigned char* mask = picture.mask + static_cast<std::size_t>(y * ((m_width + 7) / 8));
                *out++ = (mask[x / 8] & (0x80 >> (x % 8))) != 0 ? 0 : 255;
            }
        }
    }
    // m_topLeft is the first pixel's colour, or black when the image is empty.
    if (!m_rgb.empty()) m_topLeft = fl_rgb_color(m_rgb[0], m_rgb[1], m_rgb[2]);
    // The Fl_RGB_Image does not copy the pixels, so m_rgb must outlive m_image and stay unchanged.
    m_image = std::make_unique<Fl_RGB_Image>(m_rgb.data(), m_width, m_height, depth);
}

Picture::~Picture() = default;

void Picture::draw(int x, int y) const {
    // An empty picture draws nothing.
    if (m_width > 0 && m_height > 0) m_image->draw(x, y);
}

// Each icon is drawn in a 32-pixel square at x, y. glyph centres its text in that square, moved
// down by dy. Icon types not listed draw nothing.
void messageIcon(unsigned icon, int x, int y) {
    const auto glyph = [&](const char* text, Fl_Color color, int size, int dy) {
        fl_font(FL_HELVETICA_BOLD, size);
        fl_color(color);
        fl_draw(text, x, y + dy, 32, 32, FL_ALIGN_CENTER, nullptr, 0);
    };
    switch (icon & MB_ICONMASK) {
        case MB_ICONHAND:
            fl_color(0xC0000000);
            fl_pie(x + 1, y + 1, 30, 30, 0, 360);
            fl_color(FL_WHITE);
            fl_line_style(FL_SOLID, 4);
            fl_line(x + 10, y + 10, x + 22, y + 22);
            fl_line(x + 22, y + 10, x + 10, y + 22);
            fl_line_style(0);
            break;
        case MB_ICONEXCLAMATION:
            fl_color(0xFFE00000);
            fl_polygon(x + 16, y + 1, x + 31, y + 30, x + 1, y + 30);
            fl_color(FL_BLACK);
            fl_loop(x + 16, y + 1, x + 31, y + 30, x + 1, y + 30);
            glyph("!", FL_BLACK, 20, 4);
            break;
        case MB_ICONQUESTION:
        case MB_ICONASTERISK:
            fl_color(FL_WHITE);
            fl_pie(x + 1, y + 1, 30, 30, 0, 360);
            fl_color(kShadow);
            fl_arc(x + 1, y + 1, 30, 30, 0, 360);
            glyph((icon & MB_ICONMASK) == MB_ICONQUESTION ? "?" : "i", 0x0000C000, 22, 0);
            break;
        default:
            break;
    }
}

}  // namespace cadui::screen::paint
