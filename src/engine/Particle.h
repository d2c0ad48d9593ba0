#pragma once

#include <span>
#include <vector>

#include "platform/Bitmap.h"

namespace gh {

/// One pixel of a picture that falls apart.
struct Particle {
    /// One step. False once the particle has left its delete box.
    bool move(Random& random);

    double x = 0;
    double y = 0;
    Rgb color = BLACK;
    bool moving = false;
    bool wholePixels = false;  ///< Moves by its speed rounded.
    int delay = 0;             ///< Steps to wait, once moving, before the first move.
    double speedX = 0;
    double speedY = 0;
    double dSpeedX = 1;
    double dSpeedY = 1;
    double randModX = -2;
    double randModY = -2;
    double maxSpeedX = 2;
    double maxSpeedY = 8;
    double minSpeedX = -2;
    double minSpeedY = 0;
    int moveDelay = 0;  ///< Steps to wait between moves.
    int moveDelayC = 0;
    int deleteX1 = 0;
    int deleteY1 = 0;
    int deleteX2 = 0;
    int deleteY2 = 0;
};

/// Owns a location's particles. One that has been dropped is gone from the list and from the grid alike.
class ParticleField {
public:
    /// Replaces the field by a still particle for every black pixel of `area`, coloured from `colours`.
    void generate(const Picture& area, const Picture& colours, Size deleteBox, Random& random);
    bool generated() const { return !_grid.empty(); }

    /// Column by column, each from the top.
    std::span<Particle* const> particles() { return _alive; }
    /// The particle that was made at this pixel, if it is still there.
    Particle* at(Point origin);

    void moveAndDraw(Bitmap& target, Random& random);

private:
    Size _size;
    std::vector<Particle> _store;
    std::vector<std::size_t> _cellOf;  ///< For each particle of the store, its place in the grid.
    std::vector<Particle*> _grid;
    std::vector<Particle*> _alive;
};

}  // namespace gh
