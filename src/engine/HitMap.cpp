/*
 * Reads a hit map's colours as marks. A file's size is read at once, but its pixels are decoded by
 * the first at() that falls inside the map. Decoding finds the box round all that is not white and
 * stores marks for that box alone; inside the map but outside the box, at() answers white.
 */
#include "engine/HitMap.h"

#include <algorithm>

#include "platform/Png.h"

namespace gh {
namespace {

HitMap::Mark markOf(Rgb colour) {
    switch (colour) {
        case WHITE:
            return HitMap::Mark::White;
        case BLACK:
            return HitMap::Mark::Black;
        case 0xFF0000:
            return HitMap::Mark::Up;
        case 0x00FF00:
            return HitMap::Mark::Right;
        case 0x0000FF:
            return HitMap::Mark::Down;
        case 0xFFFF00:
            return HitMap::Mark::Left;
        default:
            return HitMap::Mark::Other;
    }
}

}  // namespace

HitMap::HitMap(std::string file) : _file(std::move(file)), _size(pngSize(_file)) {}

void HitMap::decode(const Bitmap& bitmap) const {
    // Start values that the first pixel found replaces; in an all-white map they stay, so the box
    // remains empty and the loops below store nothing.
    Point first{bitmap.width(), bitmap.height()};
    Point last{-1, -1};
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.row(y)[x] == opaque(WHITE)) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    if (last.y >= 0) _box = {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
    _marks.reserve(static_cast<std::size_t>(_box.width) * _box.height);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) _marks.push_back(markOf(bitmap.getPixel({x, y})));
    }
    _decoded = true;
}

HitMap::Mark HitMap::at(Point point) const {
    if (!Rect{0, 0, _size.width, _size.height}.contains(point)) return Mark::Black;
    if (!_decoded) decode(readBitmap(_file));
    // With a box at (10, 20) that is 5 wide, point (12, 21) is entry 1 * 5 + 2 = 7.
    return _box.contains(point) ? _marks[(point.y - _box.y) * _box.width + point.x - _box.x] : Mark::White;
}

}  // namespace gh
