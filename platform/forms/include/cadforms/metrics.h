// How large a text shows: the screen measures it in the font it is drawn with; a test without a screen may
// measure otherwise. Labels that size themselves ask here.
#pragma once

#include <string>

#include "cadforms/graphics.h"

namespace cadforms {

class TextMetrics {
public:
    TextMetrics() = default;
    virtual ~TextMetrics() = default;
    TextMetrics(const TextMetrics&) = delete;
    TextMetrics& operator=(const TextMetrics&) = delete;

    // The width of the text and the height of a line, in pixels.
    virtual TSize extent(const TFont& font, const std::string& text) const = 0;
};

// The metrics labels size themselves by: the screen's once it is open; none before (labels keep their size).
const TextMetrics* textMetrics();
void setTextMetrics(const TextMetrics* metrics);

}  // namespace cadforms
