/*
 * Converts colours to RGB, converts font sizes between points and pixels, and reads pixels from
 * pictures held in the program's resources. TFont calls OnChange only when a value really changes,
 * and it derives Size from Height by a rounded division at PixelsPerInch. TGraphic points at a
 * picture found by resource type and id, reads it without copying, and reports its size and depth.
 * TBitmap and TIcon differ only in the resource type they load, and TPicture owns a bitmap.
 */
#include "cadforms/graphics.h"

#include <cstdlib>

#include "cad/resource.h"
#include "cadforms/exceptions.h"
#include "cadui/resourcedata.h"

namespace {

// a × b / c, rounded half away from zero.
int mulDiv(int a, int b, int c) {
    // The product is taken in 64 bits so that large sizes times 96 cannot overflow an int.
    const long long product = static_cast<long long>(a) * b;
    // Example: mulDiv(14, 96, 72) = (1344 + 36) / 72 = 19. mulDiv(-19, 72, 96) gives (1368 + 48) /
    // 96 = 14, and the sign makes it -14.
    const long long magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    return static_cast<int>((product < 0) != (c < 0) ? -magnitude : magnitude);
}

}  // namespace

TColor ColorToRGB(TColor color) {
    const auto value = static_cast<std::uint32_t>(color);
    // A colour with the top bit clear is already RGB; one with it set names a system colour by its
    // low byte.
    if ((value & 0x80000000u) == 0) return color;
    // The scheme of the suite's dialog windows: one face colour for buttons, dialogs and light edges.
    switch (value & 0xFF) {
        case 8:  // window text
            return RgbColor(0, 0, 0);
        case 15:  // button face
        case 22:  // 3D light
            return RgbColor(0xD4, 0xD0, 0xC8);
        // Any other system colour shows as black.
        default:
            return RgbColor(0, 0, 0);
    }
}

TFont::TFont() = default;

int TFont::pixelSize() const {
    // Height is kept negative for a size given in points; the absolute value is the pixel size
    // either way.
    return std::abs(m_height);
}

void TFont::SetName(std::string name) {
    // An equal value calls no Changed, so owners hear only real changes.
    if (name == m_name) return;
    m_name = std::move(name);
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == m_height) return;
    m_height = height;
    Changed();
}

// Points to pixels and back, rounded the way the system rounds (a 14-point font is 19 pixels high, and 19
// pixels are 14 points).
int TFont::GetSize() const {
    // Example: Height -21 gives mulDiv(-21, 72, 96) = -((1512 + 48) / 96) = -16, and negating that
    // gives 16.
    return -mulDiv(m_height, 72, PixelsPerInch);
}

void TFont::SetSize(int size) {
    // Example: Size 10 gives (960 + 36) / 72 = 13, so Height becomes -13.
    SetHeight(-mulDiv(size, PixelsPerInch, 72));
}

void TFont::SetColor(TColor color) {
    if (color == m_color) return;
    m_color = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == m_style) return;
    m_style = style;
    Changed();
}

void TFont::SetCharset(TFontCharset charset) {
    if (charset == m_charset) return;
    m_charset = charset;
    Changed();
}

void TFont::Changed() {
    if (OnChange) OnChange(this);
}

int TGraphic::GetWidth() const {
    return m_picture != nullptr ? m_picture->width : 0;
}

int TGraphic::GetHeight() const {
    return m_picture != nullptr ? m_picture->height : 0;
}

TPixelFormat TGraphic::GetPixelFormat() const {
    // With nothing loaded, the format is pfDevice and both width and height are 0.
    if (m_picture == nullptr) return pfDevice;
    switch (m_picture->bitsPerPixel) {
        case 1:
            return pf1bit;
        case 4:
            return pf4bit;
        case 8:
            return pf8bit;
        default:
            // Any depth other than 1, 4 or 8 reads as 24-bit.
            return pf24bit;
    }
}

std::uint32_t TGraphic::rgb(int x, int y) const {
    // Requires a loaded picture and an x, y inside it.
    const cadui::res::Picture& p = *m_picture;
    // Rows lie stride bytes apart from the start of bits.
    const unsigned char* row = p.bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.stride);
    if (p.bitsPerPixel == 24) {
        const unsigned char* pixel = row + static_cast<std::size_t>(x) * 3;
        // The three bytes become red, green and blue of 0xRRGGBB, in that order.
        return (std::uint32_t{pixel[0]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[2];
    }
    // Smaller depths pack pixels from the high bits down. Example at 4 bits, x = 3: bit 12, byte
    // 1, shift 8 − 4 − 4 = 0, so it reads the low nibble.
    const int bit = x * p.bitsPerPixel;
    const int shift = 8 - p.bitsPerPixel - bit % 8;
    const int index = (row[bit / 8] >> shift) & ((1 << p.bitsPerPixel) - 1);
    // An index past the palette reads as black.
    return index < p.paletteSize ? p.palette[index] : 0;
}

void TGraphic::load(HINSTANCE instance, int type, int id) {
    const CadResource* found = cadFindResource(instance, type, id);
    if (found == nullptr) {
        throw EResNotFound(std::string(type == RT_ICON ? "icon" : "bitmap") + " resource " +
                           std::to_string(id) + " not found");
    }
    // Keeps a pointer to the resource's data rather than a copy.
    m_picture = static_cast<const cadui::res::Picture*>(found->data);
    // A failed load throws before this point, so the previous picture and listeners stay
    // untouched.
    if (OnChange) OnChange(this);
}

void TBitmap::LoadFromResourceID(HINSTANCE instance, int id) {
    load(instance, RT_BITMAP, id);
}

void TIcon::LoadFromResourceID(HINSTANCE instance, int id) {
    load(instance, RT_ICON, id);
}

TPicture::TPicture() : Bitmap(new TBitmap) {}

TPicture::~TPicture() {
    // The picture owns its bitmap.
    delete Bitmap;
}
