/*
 * Checks the pixel arithmetic of bitmaps and the writing and reading of PNG files. Small bitmaps
 * with known pixels go through one operation and are compared with values worked out by hand or by
 * the same formula in the test; only the noise is judged by its average. Several cases lie outside
 * the bitmap on purpose, because drawing there must be harmless.
 */
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Picture.h"
#include "platform/Png.h"
#include "platform/Random.h"
#include "platform/headless/Headless.h"

namespace gh {
namespace {

// Column x holds grey level x. Multiplying by 0x010101 copies the level into all three channels,
// so 0x80 becomes 0x808080.
Bitmap greyRamp() {
    Bitmap ramp({256, 1});
    for (unsigned level = 0; level < 256; ++level) ramp.row(0)[level] = opaque(level * 0x010101U);
    return ramp;
}

TEST(Bitmap, MultiplyIsExactForEveryPairOfLevels) {
    for (unsigned shade = 0; shade < 256; ++shade) {
        Bitmap ramp = greyRamp();
        ramp.multiply(static_cast<std::uint8_t>(shade));
        for (unsigned level = 0; level < 256; ++level) {
            // The division comes before the level is spread over the channels and cuts off the
            // fraction: 200 x 128 / 255 is 100.39, so 100. Rounding to the nearest instead would
            // fail for many pairs.
            ASSERT_EQ(ramp.row(0)[level], opaque(level * shade / 255 * 0x010101U)) << level << " x " << shade;
        }
    }
}

TEST(Bitmap, GammaScalesAndClampsColoursButNotAlpha) {
    for (const double gamma : {0.2, 0.5, 0.6000000000000001, 1.0, 1.4, 2.0, 2.2}) {
        Bitmap ramp = greyRamp();
        ramp.scaleColours(gamma);
        for (unsigned level = 0; level < 256; ++level) {
            // The clamp comes before the fraction is cut: 200 x 1.4 is 280 and gives 255, while
            // 101 x 0.5 is 50.5 and gives 50.
            const auto expected = static_cast<unsigned>(std::min(255.0, level * gamma));
            ASSERT_EQ(ramp.row(0)[level], opaque(expected * 0x010101U)) << level << " x " << gamma;
        }
    }
}

TEST(Bitmap, NoiseTakesItsShareOfEachChannel) {
    // From white the mean loss is opacity x 127.5; from 64 it is capped by the channel at a mean of 56.
    const std::vector<std::tuple<unsigned, double, double>> cases{
        {255, 0, 255}, {255, 0.08, 244.8}, {255, 10, 127.5}, {64, 1, 8.1}};
    // An opacity of 0.08 takes 10.2 from 255 on average and leaves 244.8. An opacity of 10 counts
    // as 1, which leaves 127.5 instead of black.
    for (const auto& [level, opacity, mean] : cases) {
        Bitmap frame(SCENE_SIZE, opaque(level * 0x010101U));
        Random random;
        frame.subtractNoise(random, opacity);
        double sum = 0;
        for (const Pixel pixel : frame.pixels()) {
            // The noise must be grey: the lowest channel, spread over all three, has to give the
            // whole pixel again, alpha included.
            ASSERT_EQ(pixel, opaque((pixel & 0xFFU) * 0x010101U));
            sum += pixel & 0xFFU;
        }
        EXPECT_NEAR(sum / std::ssize(frame.pixels()), mean, 1.0) << opacity;
    }
}

TEST(Bitmap, BlendsByAlphaAndClipsOnEverySide) {
    Bitmap sprite({3, 1});
    sprite.row(0)[1] = opaque(0xFF0000);
    sprite.row(0)[2] = withAlpha(WHITE, 128);
    const Picture picture(sprite);

    Bitmap target({2, 1}, opaque(0x000080));
    // The four places just miss the target on each side; -3 does so because the sprite is three
    // wide. The blend after them takes its source from row 5, which the picture does not have.
    for (const Point outside : {Point{2, 0}, Point{-3, 0}, Point{0, 1}, Point{0, -1}}) target.blend(picture, outside);
    target.blend(picture, Rect{0, 5, 3, 1}, {});
    EXPECT_EQ(std::ranges::count(target.pixels(), opaque(0x000080)), 2);

    // The first sprite pixel falls off the left edge, the red one lands at 0 and the half-clear
    // white at 1. There 128 of 255 parts of white lift the blue from 128 to 192, which is 0xC0,
    // and the other channels from 0 to 0x80.
    target.blend(picture, {-1, 0});
    EXPECT_EQ(target.getPixel({0, 0}), 0xFF0000U);
    EXPECT_EQ(target.getPixel({1, 0}), 0x8080C0U);
    EXPECT_EQ(target.getPixel({2, 0}), BLACK);
}

TEST(Bitmap, AShiftedRowKeepsWhatItUncovers) {
    const std::vector<std::pair<int, std::vector<Pixel>>> cases{
        {1, {1, 1, 2, 3}}, {-2, {3, 4, 3, 4}}, {4, {1, 2, 3, 4}}};
    for (const auto& [shift, expected] : cases) {
        Bitmap row({4, 1});
        std::ranges::copy(std::vector<Pixel>{1, 2, 3, 4}, row.row(0));
        row.shiftRow(0, shift);
        // The bitmap has only row 0, so this call must change nothing.
        row.shiftRow(1, shift);
        EXPECT_TRUE(std::ranges::equal(row.pixels(), expected)) << shift;
    }
}

TEST(Png, RoundTripsWithFewAndWithManyColours) {
    const TemporaryFolder folder;
    for (const int side : {8, 32}) {
        Bitmap bitmap({side, side});
        // The colours all differ, and the largest, 1023 x 16001, still fits in 24 bits. Side 32
        // therefore has far more than the 256 colours of a PNG palette, while side 8 stays below
        // them.
        for (unsigned i = 2; i < bitmap.pixels().size(); ++i) bitmap.pixels()[i] = opaque(i * 16001);
        bitmap.pixels()[1] = withAlpha(0xFF00FF, 90);
        writePng(folder.path() / "a.png", bitmap);
        EXPECT_TRUE(std::ranges::equal(readBitmap(folder.path() / "a.png").pixels(), bitmap.pixels())) << side;
    }
}

}  // namespace
}  // namespace gh
