/*
 * Resamples a picture to a given size as packed RGB bytes by nearest neighbour, sampling at each
 * target pixel's centre with integer arithmetic.
 */
#include "raster.h"

namespace cadforms {

std::vector<unsigned char> rgbImage(const TGraphic& picture, int width, int height) {
    const long long pictureWidth = picture.Width;
    const long long pictureHeight = picture.Height;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    unsigned char* out = rgb.data();
    for (int y = 0; y < height; ++y) {
        // Example: a picture 2 rows high drawn 4 rows high: row 0 takes (1 × 2) / 8 = 0, and row 3
        // takes (7 × 2) / 8 = 1.
        const int sourceY = static_cast<int>(((2LL * y + 1) * pictureHeight) / (2LL * height));
        for (int x = 0; x < width; ++x) {
            const int sourceX = static_cast<int>(((2LL * x + 1) * pictureWidth) / (2LL * width));
            const std::uint32_t colour = picture.rgb(sourceX, sourceY);
            *out++ = static_cast<unsigned char>(colour >> 16);
            *out++ = static_cast<unsigned char>(colour >> 8);
            *out++ = static_cast<unsigned char>(colour);
        }
    }
    return rgb;
}

}  // namespace cadforms
