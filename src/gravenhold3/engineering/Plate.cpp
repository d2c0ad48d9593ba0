/*
 * Burns a hole through a field of particles and then drops what is left. The functions work
 * together through each pixel's `moving` flag: primePlate() stores speeds without setting it,
 * burnPlate() sets it under the flame, isCutThrough() counts the pixels that lack it, and
 * crumblePlate() sets it on the rest.
 */
#include "gravenhold3/engineering/Plate.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace gh::gravenhold3 {
namespace {

constexpr int HOLE_RADIUS = 6;
constexpr int RIM_RADIUS = 10;
constexpr int PIXELS_THAT_HOLD = 1000;
constexpr double PIXELS_CRUMBLING_PER_TICK = 20;

Rgb sparkColour(Random& random) {
    const double roll = random.real();
    if (roll > 0.75) return WHITE;
    if (roll > 0.5) return 0x00FFFF;
    return roll > 0.25 ? 0xBFFFFF : 0x84FFFF;
}

/// From white heat at the edge of the hole to a dull red, a ring to each pixel.
Rgb rimColour(int ring, Random& random) {
    constexpr Rgb COOLING[] = {0xC8C8C8, 0xB49696, 0xA04B4B};
    constexpr int RED_SPREAD = 55;
    // Ring 0 is white, so ring 1 reads COOLING[0] and ring 3 the last entry. At most 54 is added
    // to the red byte: 0xC8 is 200, and 254 still fits.
    return ring == 0 ? WHITE : COOLING[ring - 1] + (random.below(RED_SPREAD) << 16);
}

}  // namespace

void primePlate(ParticleField& plate, Random& random) {
    for (Particle* pixel : plate.particles()) {
        pixel->delay = 0;
        pixel->minSpeedX = -4;
        pixel->maxSpeedX = 4;
        pixel->minSpeedY = -10;
        pixel->maxSpeedY = 5;
        pixel->dSpeedY = 1.5;
        pixel->randModY = 0;
        // Both speeds start within the limits above: a roll of 0.25 gives a speedX of 2, or a
        // speedY of -6.25.
        pixel->speedX = 4 - 8 * random.real();
        pixel->speedY = -5 - 5 * random.real();
    }
}

void burnPlate(ParticleField& plate, Point flame, Random& random) {
    for (int x = std::max(1, flame.x - RIM_RADIUS); x < flame.x + RIM_RADIUS; ++x) {
        for (int y = std::max(1, flame.y - RIM_RADIUS); y < flame.y + RIM_RADIUS; ++y) {
            Particle* pixel = plate.at({x, y});
            // Truncated, so 5.9 counts as 5 and falls in the hole, while 9.9 is ring 3 of the rim.
            const int distance = static_cast<int>(std::hypot(x - flame.x, y - flame.y));
            if (pixel == nullptr || distance >= RIM_RADIUS) continue;
            if (distance < HOLE_RADIUS) {
                pixel->moving = true;
                pixel->color = sparkColour(random);
            } else {
                pixel->color = rimColour(distance - HOLE_RADIUS, random);
            }
        }
    }
}

bool isCutThrough(ParticleField& plate) {
    return std::ranges::count(plate.particles(), false, &Particle::moving) < PIXELS_THAT_HOLD;
}

void crumblePlate(ParticleField& plate, Random& random) {
    const auto pixels = plate.particles();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        Particle& pixel = *pixels[i];
        if (pixel.moving) continue;
        pixel.moving = true;
        pixel.speedX = pixel.speedY = pixel.minSpeedY = 0;
        pixel.minSpeedX = -1;
        pixel.maxSpeedX = 1;
        // The index counts pixels that already move as well, so gaps keep their time: pixel 400
        // waits 20 ticks and up to 5 more.
        pixel.delay = static_cast<int>(i / PIXELS_CRUMBLING_PER_TICK + 5 * random.real());
    }
}

}  // namespace gh::gravenhold3
