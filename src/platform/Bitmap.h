#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Geometry.h"

namespace gh {

class Picture;
class Random;

/// 0xAARRGGBB with the colour already multiplied by the alpha, so a frame needs no further step to lie over black.
using Pixel = std::uint32_t;
/// 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb BLACK = 0x000000;
inline constexpr Rgb WHITE = 0xFFFFFF;

constexpr Pixel opaque(Rgb colour) {
    return 0xFF000000U | colour;
}
constexpr unsigned alphaOf(Pixel pixel) {
    return pixel >> 24U;
}
Pixel withAlpha(Rgb colour, unsigned alpha);
/// The colour without its alpha; black for a clear pixel.
Rgb colourOf(Pixel pixel);

/// A surface to draw on. Every operation clips at its edges.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Size size, Pixel fill = 0);

    int width() const { return _size.width; }
    int height() const { return _size.height; }
    Size size() const { return _size; }
    Rect bounds() const { return {0, 0, width(), height()}; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }
    Pixel* row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * width(); }
    const Pixel* row(int y) const { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * width(); }

    /// Black outside the bitmap.
    Rgb getPixel(Point at) const;
    /// Keeps the pixel's alpha.
    void setPixel(Point at, Rgb colour);

    void fill(Pixel pixel);
    void fill(Rect area, Pixel pixel);

    /// Replaces pixels, alpha included.
    void copy(const Bitmap& source, Point to);
    void copy(const Picture& source);
    /// Lays a part of the source over this bitmap by its alpha.
    void blend(const Picture& source, Rect part, Point to, double opacity = 1);
    void blend(const Picture& source, Point to = {}, double opacity = 1);
    void blend(const Bitmap& source, Rect part, Point to, double opacity = 1);

    /// Each colour channel c becomes c × s / 255, s being that channel of `shade`, which has this bitmap's size.
    void multiply(const Bitmap& shade);
    void multiply(std::uint8_t grey);
    /// Multiplies the colour channels, clamping at 255.
    void scaleColours(double factor);
    /// Subtracts fresh grey noise: c becomes c − opacity × min(c, n).
    void subtractNoise(Random& random, double opacity);
    /// Moves one row sideways; the pixels that it uncovers keep their values.
    void shiftRow(int y, int shift);

private:
    Size _size;
    std::vector<Pixel> _pixels;
};

}  // namespace gh
