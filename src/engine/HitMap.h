#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace gh {

/// Where in the scene an element answers the pointer. It keeps a byte for each pixel of the box round what is not
/// white, and is decoded when first read.
class HitMap {
public:
    /// The colours that mean something in a hit map. The arrows are pure red, green, blue and yellow.
    enum class Mark : std::uint8_t { White, Black, Other, Up, Right, Down, Left };

    /// Throws when the file is missing.
    explicit HitMap(std::string file);
    explicit HitMap(const Bitmap& bitmap) : _size(bitmap.size()) { decode(bitmap); }

    /// Outside the map everything reads as black.
    Mark at(Point point) const;

private:
    void decode(const Bitmap& bitmap) const;

    std::string _file;
    Size _size;
    mutable bool _decoded = false;
    mutable Rect _box;
    mutable std::vector<Mark> _marks;
};

}  // namespace gh
