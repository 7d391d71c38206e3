// Pictures as the screen draws them: rows of R, G, B bytes.
#pragma once

#include <vector>

#include "cadforms/graphics.h"

namespace cadforms {

// The picture at `width` × `height` pixels (w × h × 3 bytes): at its own size as it is, at another size
// each pixel taking the colour of the picture's pixel under its centre, as a stretched picture is shown
// without smoothing.
std::vector<unsigned char> rgbImage(const TGraphic& picture, int width, int height);

}  // namespace cadforms
