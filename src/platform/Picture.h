#pragma once

#include <span>
#include <vector>

#include "platform/Bitmap.h"

namespace gh {

/// A read-only image that keeps only the drawn stretch of each row. Most sheets are scene-sized frames with one small
/// object in them, so this is what makes them cheap to hold and to blend.
class Picture {
public:
    struct Row {
        const Pixel* pixels = nullptr;  ///< The pixel of column `left`.
        int left = 0;
        int right = 0;
        bool solid = false;  ///< Every pixel of the stretch is opaque.
    };

    Picture() = default;
    explicit Picture(const Bitmap& bitmap);

    /// Adds a row at the bottom; all rows have one width.
    void append(std::span<const Pixel> line);
    /// Gives back the room that appending reserved.
    void shrink() { _pixels.shrink_to_fit(); }

    Size size() const { return {_width, static_cast<int>(_rows.size())}; }
    std::size_t bytes() const { return _pixels.size() * sizeof(Pixel); }
    Row row(int y) const {
        const Stretch& stretch = _rows[y];
        return {_pixels.data() + stretch.start, stretch.left, stretch.right, stretch.solid};
    }
    /// Black where the picture is clear, and outside it.
    Rgb getPixel(Point at) const;

private:
    struct Stretch {
        std::uint32_t start;
        std::int16_t left;
        std::int16_t right;
        bool solid;
    };

    int _width = 0;
    std::vector<Stretch> _rows;
    std::vector<Pixel> _pixels;
};

}  // namespace gh
