// Colours, fonts and pictures of the forms.
#pragma once

#include <cstdint>
#include <string>

#include "cad/win.h"
#include "cadforms/property.h"

namespace cadui::res {
struct Picture;
}

class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
};

struct TPoint {
    int x = 0;
    int y = 0;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const TSize&) const = default;
};

// A colour: 0x00BBGGRR, or one of the system's colours (the high bit set, the low byte naming which), which
// the system's scheme decides.
enum TColor : std::int32_t {};

constexpr TColor RgbColor(int red, int green, int blue) {
    return static_cast<TColor>(red | (green << 8) | (blue << 16));
}
constexpr TColor SystemColor(int index) {
    return static_cast<TColor>(static_cast<std::int32_t>(0x80000000u | static_cast<std::uint32_t>(index)));
}

inline constexpr TColor clRed = RgbColor(255, 0, 0);
inline constexpr TColor clYellow = RgbColor(255, 255, 0);
inline constexpr TColor clWhite = RgbColor(255, 255, 255);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor cl3DLight = SystemColor(22);

// The colour as it shows, 0x00BBGGRR: a system colour in the scheme of the suite's dialog windows.
TColor ColorToRGB(TColor color);

// Resolutions are those of a display of 96 pixels per inch, for which the forms were designed.
inline constexpr int PixelsPerInch = 96;

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;

using TFontCharset = std::uint8_t;
inline constexpr TFontCharset ANSI_CHARSET = 0;
inline constexpr TFontCharset DEFAULT_CHARSET = 1;

// A font: its face by name, its height in pixels (negative: the height of the characters; positive: of the
// cell, which is drawn as the character height here too) or its size in points, colour and styles. Its
// owner hears of every change through OnChange.
class TFont : public TObject {
public:
    TFont();

    Property<TFont, std::string> Name{this, &TFont::GetName, &TFont::SetName};
    Property<TFont, int> Height{this, &TFont::GetHeight, &TFont::SetHeight};
    Property<TFont, int> Size{this, &TFont::GetSize, &TFont::SetSize};
    Property<TFont, TColor> Color{this, &TFont::GetColor, &TFont::SetColor};
    Property<TFont, TFontStyles> Style{this, &TFont::GetStyle, &TFont::SetStyle};
    Property<TFont, TFontCharset> Charset{this, &TFont::GetCharset, &TFont::SetCharset};
    TNotifyEvent OnChange;

    // The height of the characters in pixels.
    int pixelSize() const;

private:
    std::string GetName() const { return m_name; }
    void SetName(std::string name);
    int GetHeight() const { return m_height; }
    void SetHeight(int height);
    int GetSize() const;
    void SetSize(int size);
    TColor GetColor() const { return m_color; }
    void SetColor(TColor color);
    TFontStyles GetStyle() const { return m_style; }
    void SetStyle(TFontStyles style);
    TFontCharset GetCharset() const { return m_charset; }
    void SetCharset(TFontCharset charset);
    void Changed();

    std::string m_name = "MS Sans Serif";
    int m_height = -11;
    TColor m_color = clWindowText;
    TFontStyles m_style;
    TFontCharset m_charset = DEFAULT_CHARSET;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf24bit };

// A picture compiled into a program's resources (a bitmap or an icon): rows of palette indices or colours.
class TGraphic : public TObject {
public:
    ReadOnlyProperty<TGraphic, int> Width{this, &TGraphic::GetWidth};
    ReadOnlyProperty<TGraphic, int> Height{this, &TGraphic::GetHeight};
    ReadOnlyProperty<TGraphic, TPixelFormat> PixelFormat{this, &TGraphic::GetPixelFormat};
    ReadOnlyProperty<TGraphic, bool> Empty{this, &TGraphic::GetEmpty};

    // The colour of a pixel, 0xRRGGBB; the picture must not be empty.
    std::uint32_t rgb(int x, int y) const;
    // What the picture was loaded from (null while it is empty).
    const cadui::res::Picture* resource() const { return m_picture; }
    // Told when another picture is loaded.
    TNotifyEvent OnChange;

protected:
    // Loads picture `id` of resource type `type` (RT_BITMAP, RT_ICON) from the module's resources; throws
    // EResNotFound.
    void load(HINSTANCE instance, int type, int id);

private:
    int GetWidth() const;
    int GetHeight() const;
    TPixelFormat GetPixelFormat() const;
    bool GetEmpty() const { return m_picture == nullptr; }

    const cadui::res::Picture* m_picture = nullptr;
};

class TBitmap : public TGraphic {
public:
    void LoadFromResourceID(HINSTANCE instance, int id);
};

class TIcon : public TGraphic {
public:
    void LoadFromResourceID(HINSTANCE instance, int id);
};

// What a picture control shows: here always a bitmap.
class TPicture : public TObject {
public:
    TPicture();
    ~TPicture() override;
    TBitmap* const Bitmap;
    ReadOnlyProperty<TPicture, int> Width{this, &TPicture::GetWidth};
    ReadOnlyProperty<TPicture, int> Height{this, &TPicture::GetHeight};

private:
    int GetWidth() const { return Bitmap->Width; }
    int GetHeight() const { return Bitmap->Height; }
};
