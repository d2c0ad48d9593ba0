/*
 * Packs an image row by row into one pixel array, trimming the clear pixels at both ends of each
 * row and noting where the rest begins.
 */
#include "platform/Picture.h"

#include <algorithm>

namespace gh {

Picture::Picture(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) append({bitmap.row(y), static_cast<std::size_t>(bitmap.width())});
}

void Picture::append(std::span<const Pixel> line) {
    _width = static_cast<int>(line.size());
    Pixel any = 0;
    for (const Pixel pixel : line) any |= pixel;
    int left = 0;
    // A wholly clear row becomes the empty stretch 0 to 0 and stores nothing.
    int right = any == 0 ? 0 : _width;
    while (left < right && line[left] == 0) ++left;
    while (left < right && line[right - 1] == 0) --right;

    // In a row of five with columns 2 and 3 drawn, left is 2, right is 4 and two pixels are kept.
    const auto drawn = line.subspan(left, right - left);
    _rows.push_back({static_cast<std::uint32_t>(_pixels.size()), static_cast<std::int16_t>(left),
                     static_cast<std::int16_t>(right),
                     std::ranges::all_of(drawn, [](Pixel pixel) { return alphaOf(pixel) == 255; })});
    _pixels.insert(_pixels.end(), drawn.begin(), drawn.end());
}

Rgb Picture::getPixel(Point at) const {
    if (at.y < 0 || at.y >= size().height) return BLACK;
    const Row line = row(at.y);
    return at.x >= line.left && at.x < line.right ? colourOf(line.pixels[at.x - line.left]) : BLACK;
}

}  // namespace gh
