#include "shell/Glitches.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Platform.h"
#include "platform/Random.h"

namespace gh {

void jitterRows(Bitmap& frame, int jitter, Random& random) {
    for (int i = 0; i < std::min(jitter, 100); ++i) {
        const int row = random.below(frame.height());
        frame.shiftRow(row, static_cast<int>(jitter / 20.0 - random.real() * jitter / 10));
    }
}

void rollScanLines(Bitmap& frame, std::vector<int>& lines, Random& random) {
    for (int& line : lines) {
        frame.fill({0, line, frame.width(), 1}, withAlpha(0x00FF00, 0x11));
        const int torn = 1 + random.below(4);
        for (int above = 0; above < torn; ++above) {
            const int reach = 5 - above;
            frame.shiftRow(line - above, static_cast<int>(reach - random.real() * 2 * reach));
        }
        if (++line > frame.height() + 10) line = -random.below(frame.height());
    }
}

int decayedJitter(int jitter, int minJitter) {
    return std::max(jitter - 20, minJitter);
}

void RowWobble::changeShape(Random& random) {
    constexpr double ROUNDING = 1e-9;
    _weirdJitterAmount += _weirdJitterStep;
    if (_weirdJitterAmount >= 2 - ROUNDING) {
        _weirdJitterStep = -0.01;
    } else if (_weirdJitterAmount <= ROUNDING) {
        _weirdJitterAmount = 0;
        _weirdJitterStep = 0.01;
        _weirdJitterMode = random.below(5);
    }
}

double RowWobble::shapeAt(double nearness) const {
    using std::numbers::pi;
    switch (_weirdJitterMode) {
        case 1:
            return std::tan(pi * nearness);
        case 2:
            return 10 * std::sin(2 * pi * nearness);
        case 3:
            return 0.09 * std::exp(pi * nearness);
        case 4:
            return 10 * nearness;
        default:
            return 0;
    }
}

void RowWobble::walk(Random& random) {
    int value = std::clamp(_jitterMax.back() + (random.real() < 0.5 ? -1 : 1), -15, 15);
    if (value == 0) {
        const double nudge = random.real();
        if (nudge > 0.5) value = nudge > 0.75 ? -1 : 1;
    }
    std::shift_left(_jitterMax.begin(), _jitterMax.end(), 1);
    _jitterMax.back() = value;
}

void RowWobble::apply(Bitmap& frame, PointF pointer, int strength, Random& random) {
    const PointF previous = _previousPointer.value_or(pointer);
    _previousPointer = pointer;
    const double travel = (previous.x - pointer.x + previous.y - pointer.y) * SCENE_SCALE;
    const double shake = std::clamp(1 - travel / 20, -5.0, 5.0);

    changeShape(random);
    for (int row = 0; row < frame.height() && strength != 0; ++row) {
        double shift = _jitterMax[row] * random.real();
        shift = std::trunc(shift + random.real() * 3);
        shift = std::trunc(shift + shake - 2 * shake * random.real());
        const double nearness = (frame.height() - std::abs(pointer.y - row)) / 90;
        shift = std::trunc(shift + shapeAt(nearness) * std::min(_weirdJitterAmount, 1.0)) * strength;
        if (std::abs(shift) < frame.width()) frame.shiftRow(row, static_cast<int>(shift));
    }
    walk(random);
    walk(random);
}

}  // namespace gh
