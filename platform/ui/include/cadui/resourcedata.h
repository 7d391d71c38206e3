// The compiled form of a module's resources, as the resource compiler writes them into the module and as the
// dialog framework reads them: plain constant data, registered per module with cadRegisterResources.
//
// RT_DIALOG data is a DialogTemplate, RT_DLGINIT a DialogInit, RT_BITMAP and RT_ICON a Picture, RT_STRING a
// NUL-terminated UTF-8 text. Coordinates are dialog units.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cadui::res {

struct ControlTemplate {
    const char* className;  // "Button", "Edit", "Static", "ComboBox", "ListBox", or another window class
    const char* text;       // for a picture static: the resource name it shows ("#202")
    int imageId;            // the picture resource a picture static or icon names, else -1
    int id;
    std::uint32_t style;
    std::uint32_t exStyle;
    short x, y, cx, cy;
    int line;  // where the control is defined in its resource script, for messages
};

struct DialogTemplate {
    std::uint32_t style;
    std::uint32_t exStyle;
    short x, y, cx, cy;
    const char* caption;
    const char* fontFace;  // empty: the system font
    int fontPointSize;
    int fontWeight;
    bool fontItalic;
    int fontCharset;
    int language;   // MAKELANGID(primary, sub)
    bool extended;  // DIALOGEX
    const ControlTemplate* controls;
    int controlCount;
};

// The initial data of a dialog's controls (list and combo entries), applied when the dialog initialises.
struct DialogInitEntry {
    int controlId;
    unsigned message;  // CB_ADDSTRING or LB_ADDSTRING
    const char* text;
};

struct DialogInit {
    const DialogInitEntry* entries;
    int count;
};

// A picture rasterised at build time. Rows run from the top; 1, 4 and 8 bits per pixel index the palette
// (bits packed from the most significant bit, each row starting on a byte), 24 bits are R, G, B bytes.
struct Picture {
    int width;
    int height;
    int bitsPerPixel;
    int stride;                    // bytes per row
    const std::uint32_t* palette;  // 0xRRGGBB entries
    int paletteSize;
    const unsigned char* bits;
    // An icon's mask: one bit a pixel, set where the icon is transparent, packed as a 1-bit picture's bits in
    // rows of (width + 7) / 8 bytes; null for a bitmap.
    const unsigned char* mask;
};

}  // namespace cadui::res
