#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/Bitmap.h"

namespace gh {

/// Shifts up to 100 random rows, each by up to a twentieth of `jitter`.
void jitterRows(Bitmap& frame, int jitter, Random& random);
/// Draws the scan lines, tears the rows above each, and rolls them down by one row.
void rollScanLines(Bitmap& frame, std::vector<int>& lines, Random& random);
int decayedJitter(int jitter, int minJitter);

/// Moves every row sideways in a wave that follows the pointer, and slowly changes the wave's shape.
class RowWobble {
public:
    /// The wave moves on even while `strength` is 0.
    void apply(Bitmap& frame, PointF pointer, int strength, Random& random);
    int mode() const { return _weirdJitterMode; }

private:
    void changeShape(Random& random);
    double shapeAt(double nearness) const;
    void walk(Random& random);

    std::array<int, SCENE_SIZE.height> _jitterMax{};
    double _weirdJitterAmount = 0;
    double _weirdJitterStep = 0.1;
    int _weirdJitterMode = 0;
    std::optional<PointF> _previousPointer;
};

}  // namespace gh
