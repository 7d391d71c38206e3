// Pictures: SVG sources rasterised at build time to the size and colour depth their root element names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "source.h"

namespace cadrc {

struct Tools {
    std::string rsvgConvert = "rsvg-convert";
    std::string convert = "convert";  // ImageMagick
    fs::path workDir;                 // intermediate files, kept between builds
};

struct Raster {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
    int stride = 0;
    std::vector<std::uint32_t> palette;
    std::vector<unsigned char> bits;
    // An icon's transparent parts: one bit a pixel, set where transparent, rows of (width + 7) / 8 bytes from
    // the top, bits from the most significant. Empty for a bitmap.
    std::vector<unsigned char> mask;
};

// The root element's width and height (pixels) and data-bpp (1, 4, 8 or 24; 24 when absent).
struct SvgFormat {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 24;
};
SvgFormat readSvgFormat(const fs::path& svg, const Location& usedAt);

// Renders the picture; transparent parts become black in a 1-bit picture (white lines on black) and white in
// a colour picture. Light pixels of a 1-bit picture are white. An icon keeps its transparent parts as its
// mask: those less than half covered.
Raster rasterise(const fs::path& svg, const Tools& tools, const Location& usedAt, bool icon = false);

}  // namespace cadrc
