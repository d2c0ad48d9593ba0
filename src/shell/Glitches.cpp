/*
 * Distorts a finished frame in place by moving whole rows sideways. Two of the effects are free
 * functions whose state, the jitter strength and the line positions, is kept by the caller.
 * `RowWobble` keeps its own state between frames: a random walk with one value per row, a shape
 * that swells and fades, and the last pointer position.
 */
#include "shell/Glitches.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Platform.h"
#include "platform/Random.h"

namespace gh {
namespace {

constexpr int MOST_JITTERED_ROWS = 100;
constexpr int JITTER_DECAY = 20;

constexpr Rgb SCAN_LINE_COLOUR = 0x00FF00;
constexpr unsigned SCAN_LINE_ALPHA = 0x11;
constexpr int MOST_TORN_ROWS = 4;
constexpr int WIDEST_TEAR = 5;
constexpr int ROLL_BEYOND_FRAME = 10;

constexpr int WOBBLE_SHAPES = 5;
constexpr int WIDEST_WALK = 15;
constexpr double HARDEST_SHAKE = 5;
/// The shape has its full weight from 1 on, so it holds for half of each rise and fall.
constexpr double PEAK_AMOUNT = 2;
constexpr double AMOUNT_STEP = 0.01;

}  // namespace

// The cap limits the number of rows, not the distance. A jitter of 40 moves 40 picks by between 2
// and -2 pixels, and the same row may be picked twice.
void jitterRows(Bitmap& frame, int jitter, Random& random) {
    for (int i = 0; i < std::min(jitter, MOST_JITTERED_ROWS); ++i) {
        const int row = random.below(frame.height());
        frame.shiftRow(row, static_cast<int>(jitter / 20.0 - random.real() * jitter / 10));
    }
}

void rollScanLines(Bitmap& frame, std::vector<int>& lines, Random& random) {
    for (int& line : lines) {
        frame.fill({0, line, frame.width(), 1}, withAlpha(SCAN_LINE_COLOUR, SCAN_LINE_ALPHA));
        const int torn = 1 + random.below(MOST_TORN_ROWS);
        for (int above = 0; above < torn; ++above) {
            // The tear narrows upwards: up to 5 pixels on the line itself, 4 on the row above, and
            // so on.
            const int reach = WIDEST_TEAR - above;
            frame.shiftRow(line - above, static_cast<int>(reach - random.real() * 2 * reach));
        }
        // Starting again at a random height above the frame keeps the lines from returning in
        // step.
        if (++line > frame.height() + ROLL_BEYOND_FRAME) line = -random.below(frame.height());
    }
}

int decayedJitter(int jitter, int minJitter) {
    return std::max(jitter - JITTER_DECAY, minJitter);
}

// The amount climbs to 2 and sinks back to 0, and a new shape is picked only at 0, where the
// change cannot be seen. The first climb uses the initial step of 0.1 and takes 20 calls; after
// that a climb or a fall takes 200.
void RowWobble::changeShape(Random& random) {
    // Repeated adding of 0.01 does not land exactly on 0 or 2, so the turning points need this
    // tolerance.
    constexpr double ROUNDING = 1e-9;
    _weirdJitterAmount += _weirdJitterStep;
    if (_weirdJitterAmount >= PEAK_AMOUNT - ROUNDING) {
        _weirdJitterStep = -AMOUNT_STEP;
    } else if (_weirdJitterAmount <= ROUNDING) {
        _weirdJitterAmount = 0;
        _weirdJitterStep = AMOUNT_STEP;
        _weirdJitterMode = random.below(WOBBLE_SHAPES);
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

// Appends a value one step from the last, within 15 either way, and shifts the rest down by one
// index, so the wave travels up the frame. A value of 0 is pushed off to 1 or -1 about half the
// time.
void RowWobble::walk(Random& random) {
    int value = std::clamp(_jitterMax.back() + (random.real() < 0.5 ? -1 : 1), -WIDEST_WALK, WIDEST_WALK);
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
    // There is no previous pointer on the first call, so travel is 0 and the shake is 1.
    const double travel = (previous.x - pointer.x + previous.y - pointer.y) * SCENE_SCALE;
    const double shake = std::clamp(1 - travel / 20, -HARDEST_SHAKE, HARDEST_SHAKE);

    changeShape(random);
    for (int row = 0; row < frame.height() && strength != 0; ++row) {
        double shift = _jitterMax[row] * random.real();
        shift = std::trunc(shift + random.real() * 3);
        shift = std::trunc(shift + shake - 2 * shake * random.real());
        const double nearness = (frame.height() - std::abs(pointer.y - row)) / 90;
        shift = std::trunc(shift + shapeAt(nearness) * std::min(_weirdJitterAmount, 1.0)) * strength;
        // The tangent shape has poles, so shifts as wide as the frame or wider are dropped before
        // the conversion to int.
        if (std::abs(shift) < frame.width()) frame.shiftRow(row, static_cast<int>(shift));
    }
    walk(random);
    walk(random);
}

}  // namespace gh
