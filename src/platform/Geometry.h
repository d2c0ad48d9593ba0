#pragma once

namespace gh {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

/// A position with its fraction, such as the pointer in scene pixels.
struct PointF {
    double x = 0;
    double y = 0;
    Point whole() const { return {static_cast<int>(x), static_cast<int>(y)}; }
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

inline constexpr Size SCENE_SIZE{240, 180};
inline constexpr Rect SCENE_RECT{0, 0, SCENE_SIZE.width, SCENE_SIZE.height};

/// Dropping the fraction first would let in the strip between -1 and 0.
inline bool inScene(PointF point) {
    return point.x >= 0 && point.y >= 0 && point.x < SCENE_SIZE.width && point.y < SCENE_SIZE.height;
}

}  // namespace gh
