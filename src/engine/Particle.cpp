/*
 * Turns the black pixels of a mask into particles and moves them until they leave their box. The
 * particles live in one vector; the grid finds them by origin and the alive list gives the order
 * of drawing. They start still, and other code sets them moving through the pointers that the
 * field hands out.
 */
#include "engine/Particle.h"

#include <algorithm>
#include <cmath>

#include "platform/Picture.h"
#include "platform/Random.h"

namespace gh {

// A moving particle first uses up its delay, then moves and rests for moveDelay steps: with a
// moveDelay of 1 it moves on every second step. A still one is tested against its box all the
// same.
bool Particle::move(Random& random) {
    if (moving && delay != 0) {
        --delay;
    } else if (moving && moveDelayC > 0) {
        --moveDelayC;
    } else if (moving) {
        // With the default modifiers a draw of 0 adds 1 to the speed and a draw of 0.75 takes 0.5
        // off.
        speedX = std::max(std::min(speedX + dSpeedX + random.real() * randModX, maxSpeedX), minSpeedX);
        speedY = std::max(std::min(speedY + dSpeedY + random.real() * randModY, maxSpeedY), minSpeedY);
        x += wholePixels ? std::floor(speedX + 0.5) : speedX;
        y += wholePixels ? std::floor(speedY + 0.5) : speedY;
        moveDelayC = moveDelay;
    }
    // The edges belong to the box.
    return x >= deleteX1 && x <= deleteX2 && y >= deleteY1 && y <= deleteY2;
}

void ParticleField::generate(const Picture& area, const Picture& colours, Size deleteBox, Random& random) {
    constexpr int DELAY_SPREAD = 20;
    *this = {};
    _size = colours.size();
    for (int x = 0; x < _size.width; ++x) {
        for (int y = 0; y < _size.height; ++y) {
            if (area.getPixel({x, y}) != BLACK) continue;
            _store.push_back({.x = static_cast<double>(x),
                              .y = static_cast<double>(y),
                              .color = colours.getPixel({x, y}),
                              .delay = y + random.below(DELAY_SPREAD),
                              .deleteX2 = deleteBox.width,
                              .deleteY2 = deleteBox.height});
            _cellOf.push_back(y * _size.width + x);
        }
    }
    _grid.resize(static_cast<std::size_t>(_size.width) * _size.height);
    // Pointers are taken only now that the store has its final size, since growth could move the
    // particles and leave the pointers dangling.
    for (std::size_t i = 0; i < _store.size(); ++i) _alive.push_back(_grid[_cellOf[i]] = &_store[i]);
}

// Looks up by the place of origin, however far the particle has moved since. Null outside the
// picture, where no particle was made, or once it was dropped.
Particle* ParticleField::at(Point origin) {
    return Rect{0, 0, _size.width, _size.height}.contains(origin) ? _grid[origin.y * _size.width + origin.x] : nullptr;
}

// Closes the gaps in the alive list in place, keeping its order. A dropped particle stays in the
// store, so the others keep their addresses and their index into _cellOf.
void ParticleField::moveAndDraw(Bitmap& target, Random& random) {
    std::size_t kept = 0;
    for (Particle* particle : _alive) {
        if (particle->move(random)) {
            target.setPixel(PointF{particle->x, particle->y}.whole(), particle->color);
            _alive[kept++] = particle;
        } else {
            _grid[_cellOf[particle - _store.data()]] = nullptr;
        }
    }
    _alive.resize(kept);
}

}  // namespace gh
