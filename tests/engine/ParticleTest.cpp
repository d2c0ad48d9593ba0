/*
 * Checks a single particle's motion and the upkeep of a field of particles. The first test calls
 * move until it returns false, which is the sign to drop the particle; the second lets moveAndDraw
 * do the dropping and then looks at the list, the grid and the drawn bitmap.
 */
#include "engine/Particle.h"

#include <gtest/gtest.h>

#include "platform/Picture.h"
#include "platform/Random.h"

namespace gh {
namespace {

TEST(Particle, ASparkIsThrownUpAndPulledDown) {
    // The first move spends the delay. The speed then goes -3.5, -2, -0.5, 1, 2.5, 4 and stays at
    // the cap of 5. In whole pixels a half rounds up, so -3.5 moves by -3, -0.5 by 0 and 2.5 by 3.
    const std::vector<std::pair<bool, std::vector<double>>> cases{{false, {10, 6.5, 4.5, 4, 5, 7.5, 11.5, 16.5, 21.5}},
                                                                  {true, {10, 7, 5, 5, 6, 9, 13, 18, 23}}};
    for (const auto& [wholePixels, heights] : cases) {
        Random random;
        Particle spark{.y = 10,
                       .moving = true,
                       .wholePixels = wholePixels,
                       .delay = 1,
                       .speedY = -5,
                       .dSpeedX = 0,
                       .dSpeedY = 1.5,
                       .randModX = 0,
                       .randModY = 0,
                       .maxSpeedY = 5,
                       .minSpeedY = -10,
                       .deleteY2 = 23};
        for (const double height : heights) {
            EXPECT_TRUE(spark.move(random));
            EXPECT_EQ(spark.y, height);
        }
        // A height of exactly 23 was still kept above; the next move would pass deleteY2, so it
        // returns false.
        EXPECT_FALSE(spark.move(random));
    }
}

TEST(ParticleField, ADroppedParticleLeavesTheListAndTheGrid) {
    Bitmap area({3, 1}, opaque(BLACK));
    area.setPixel({2, 0}, WHITE);
    Random random;
    ParticleField field;
    field.generate(Picture(area), Picture(Bitmap({3, 1}, opaque(0xFF0000))), {3, 1}, random);
    // Row 5 lies outside a field one row high, so the next move drops this particle.
    field.at({0, 0})->y = 5;

    Bitmap target({3, 1}, opaque(BLACK));
    field.moveAndDraw(target, random);
    EXPECT_EQ(field.particles().size(), 1U);
    EXPECT_EQ(target.getPixel({1, 0}), 0xFF0000U);
    for (const Point none : {Point{0, 0}, Point{2, 0}, Point{-1, 0}, Point{3, 0}, Point{1, 1}})
        EXPECT_EQ(field.at(none), nullptr);
}

}  // namespace
}  // namespace gh
