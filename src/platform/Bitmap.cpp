/*
 * Does the pixel arithmetic of the renderer: copying, blending, shading, brightness, noise and row
 * shifts. Pixels carry alpha in the top byte and colours already multiplied by it, so blending
 * adds the source to a dimmed target. The drawing methods first clip with visiblePart() and then
 * work row by row, while the whole-bitmap effects treat the pixels as one long run. Rounding and
 * overflow limits live in the small helpers, which the methods rely on.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/Picture.h"
#include "platform/Random.h"

namespace gh {
namespace {

// The loops here are branch-free and multiply in 16 bits, which is what lets the compiler vectorise them.
using Byte = unsigned char;
constexpr int CHANNELS = 4;
constexpr Pixel ALPHA_MASK = 0xFF000000U;
constexpr Pixel EVEN_CHANNELS = 0x00FF00FFU;
constexpr int RUN = 256;  // pixels handled at a time where a loop needs scratch space

/// All four channels times factor / 255, rounded.
Pixel scaled(Pixel pixel, unsigned factor) {
    // Works on two channels at once, each in a 16-bit lane. The largest product, 255 * 255 + 128,
    // still fits, so nothing carries into the neighbour; the factor must not exceed 255. Channel
    // 200 with factor 128 gives 25728, then (25728 + 100) >> 8 = 100.
    const auto half = [factor](Pixel pair) {
        const Pixel product = (pair & EVEN_CHANNELS) * factor + 0x00800080U;
        return ((product + ((product >> 8U) & EVEN_CHANNELS)) >> 8U) & EVEN_CHANNELS;
    };
    return half(pixel) | (half(pixel >> 8U) << 8U);
}

Byte times(Byte a, Byte b) {
    // Divides by 255 and rounds down, where scaled() rounds to nearest: 1 times 254 gives 0 here
    // and 1 there. A factor of 255 returns the other value unchanged.
    const auto product = static_cast<std::uint16_t>(a * b);
    return static_cast<Byte>(static_cast<std::uint16_t>(product + 1 + (product >> 8U)) >> 8U);
}

Byte* bytes(Pixel* pixels) {
    return reinterpret_cast<Byte*>(pixels);
}

void multiplyRun(Pixel* __restrict target, const Pixel* __restrict factors, int count) {
    Byte* channel = bytes(target);
    const auto* factor = reinterpret_cast<const Byte*>(factors);
    for (int i = 0; i < count * CHANNELS; ++i) channel[i] = times(channel[i], factor[i]);
}

// No source channel may exceed its pixel's alpha, or the sum could carry into the next channel. A
// channel of 100 with alpha 128 over 200 gives 100 + 200 * 127 / 255, about 200. The two runs must
// not overlap.
void blendRun(Pixel* __restrict target, const Pixel* __restrict source, int count, unsigned level) {
    if (level == 255) {
        for (int i = 0; i < count; ++i) target[i] = source[i] + scaled(target[i], 255 - alphaOf(source[i]));
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Pixel faded = scaled(source[i], level);
        target[i] = faded + scaled(target[i], 255 - alphaOf(faded));
    }
}

unsigned levelOf(double opacity) {
    return static_cast<unsigned>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

/// The part of a source that lies inside the source and, when its corner is put at `to`, inside the target.
Rect visiblePart(Rect part, Size source, Point to, Size target) {
    // The result is in source coordinates; part.x - to.x is where the target's left edge falls in
    // the source. A part from 0 to 100 put at x = -30 on a target 80 wide keeps 30 to 100. An
    // empty result has no height, so the callers' loops do nothing.
    const int left = std::max({part.x, 0, part.x - to.x});
    const int top = std::max({part.y, 0, part.y - to.y});
    const int right = std::min({part.x + part.width, source.width, part.x - to.x + target.width});
    const int bottom = std::min({part.y + part.height, source.height, part.y - to.y + target.height});
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

Pixel withAlpha(Rgb colour, unsigned alpha) {
    return scaled(opaque(colour), alpha);
}

Rgb colourOf(Pixel pixel) {
    // Undoes withAlpha(): a channel of 64 at alpha 128 comes back as 128. Alpha 0 has to be
    // handled before the division, and the cap covers channels that exceed their alpha.
    const unsigned alpha = alphaOf(pixel);
    if (alpha == 255) return pixel & WHITE;
    if (alpha == 0) return BLACK;
    const auto channel = [&](unsigned shift) {
        return std::min(255U, (((pixel >> shift) & 0xFFU) * 255 + alpha / 2) / alpha) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

Bitmap::Bitmap(Size size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

Rgb Bitmap::getPixel(Point at) const {
    return bounds().contains(at) ? colourOf(row(at.y)[at.x]) : BLACK;
}

void Bitmap::setPixel(Point at, Rgb colour) {
    if (!bounds().contains(at)) return;
    Pixel& pixel = row(at.y)[at.x];
    // The pixel keeps its alpha, so a colour set on a fully transparent pixel is lost.
    pixel = withAlpha(colour, alphaOf(pixel));
}

void Bitmap::fill(Pixel pixel) {
    std::fill(_pixels.begin(), _pixels.end(), pixel);
}

void Bitmap::fill(Rect area, Pixel pixel) {
    // Source, target and corner all describe this bitmap, so the offsets cancel out and only
    // clipping to its edges remains.
    const Rect inside = visiblePart(area, _size, {area.x, area.y}, _size);
    for (int y = inside.y; y < inside.y + inside.height; ++y) std::fill_n(row(y) + inside.x, inside.width, pixel);
}

void Bitmap::copy(const Bitmap& source, Point to) {
    const Rect part = visiblePart(source.bounds(), source.size(), to, _size);
    for (int y = part.y; y < part.y + part.height; ++y) {
        std::copy_n(source.row(y) + part.x, part.width, row(to.y + y) + to.x + part.x);
    }
}

void Bitmap::copy(const Picture& source) {
    for (int y = 0; y < height(); ++y) {
        // Rows below the source get an empty line and are cleared. Unlike the copy from a Bitmap,
        // this one overwrites the whole bitmap, with transparent pixels left and right of each
        // line's stored span.
        const Picture::Row line = y < source.size().height ? source.row(y) : Picture::Row{};
        const int left = std::min(line.left, width());
        const int right = std::min(line.right, width());
        std::fill_n(row(y), left, 0);
        std::copy_n(line.pixels, right - left, row(y) + left);
        std::fill_n(row(y) + right, width() - right, 0);
    }
}

void Bitmap::blend(const Picture& source, Rect part, Point to, double opacity) {
    const unsigned level = levelOf(opacity);
    if (level == 0) return;
    const Rect visible = visiblePart(part, source.size(), to, _size);
    for (int y = visible.y; y < visible.y + visible.height; ++y) {
        const Picture::Row line = source.row(y);
        const int left = std::max(line.left, visible.x);
        const int count = std::min(line.right, visible.x + visible.width) - left;
        if (count <= 0) continue;
        Pixel* target = row(to.y + y - part.y) + (to.x + left - part.x);
        // The line's pixels begin at line.left, not at column 0: with line.left 10 and a visible
        // part from 25, reading starts 15 pixels in.
        const Pixel* from = line.pixels + (left - line.left);
        // A solid line at full opacity hides what is below it, so a plain copy gives the same
        // result as blending.
        if (line.solid && level == 255) {
            std::copy_n(from, count, target);
        } else {
            blendRun(target, from, count, level);
        }
    }
}

void Bitmap::blend(const Picture& source, Point to, double opacity) {
    blend(source, {0, 0, source.size().width, source.size().height}, to, opacity);
}

void Bitmap::blend(const Bitmap& source, Rect part, Point to, double opacity) {
    const unsigned level = levelOf(opacity);
    if (level == 0) return;
    const Rect visible = visiblePart(part, source.size(), to, _size);
    for (int y = visible.y; y < visible.y + visible.height; ++y) {
        blendRun(row(to.y + y - part.y) + (to.x + visible.x - part.x), source.row(y) + visible.x, visible.width, level);
    }
}

void Bitmap::multiply(const Bitmap& shade) {
    // Pixels are paired by index, not by row, so the widths must match for the rows to line up.
    // Extra pixels in the larger bitmap are left out.
    multiplyRun(_pixels.data(), shade._pixels.data(), static_cast<int>(std::min(_pixels.size(), shade._pixels.size())));
}

void Bitmap::multiply(std::uint8_t grey) {
    if (grey == 255) return;
    std::array<Pixel, RUN> factors{};
    // The factor's own alpha is 255, which leaves the alpha of the target unchanged.
    factors.fill(opaque(grey * 0x010101U));
    const int total = static_cast<int>(_pixels.size());
    for (int done = 0; done < total; done += RUN) {
        multiplyRun(_pixels.data() + done, factors.data(), std::min(RUN, total - done));
    }
}

void Bitmap::scaleColours(double factor) {
    if (factor == 1) return;
    std::array<Pixel, 256> table{};
    for (unsigned level = 0; level < table.size(); ++level) {
        // With a factor of 1.5, level 100 becomes 150 and level 200 is held at 255. The limit
        // keeps a channel from spilling into the next when the pixel is put together.
        table[level] = static_cast<Pixel>(std::clamp(level * factor, 0.0, 255.0));
    }
    for (Pixel& pixel : _pixels) {
        pixel = (pixel & ALPHA_MASK) | table[(pixel >> 16U) & 0xFFU] << 16U | table[(pixel >> 8U) & 0xFFU] << 8U |
                table[pixel & 0xFFU];
    }
}

void Bitmap::subtractNoise(Random& random, double opacity) {
    // The scale ends at 256, not 255, so that full opacity followed by the shift by 8 takes away
    // exactly the whole amount. The product, at most 255 * 256 + 128, still fits 16 bits.
    const auto weight = static_cast<std::uint16_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 256));
    std::array<Byte, RUN> levels{};
    std::array<Pixel, RUN> grain{};
    const int total = static_cast<int>(_pixels.size());
    for (int done = 0; done < total; done += RUN) {
        // A full run of random bytes is drawn even when fewer pixels remain, 32 calls each time,
        // so the generator's progress depends on the number of runs.
        for (std::size_t i = 0; i < RUN; i += sizeof(std::uint64_t)) {
            const std::uint64_t bits = random.bits();
            std::memcpy(&levels[i], &bits, sizeof bits);
        }
        // The same level goes into the three colours, which makes the noise grey. The top byte
        // stays 0, so alpha loses nothing.
        for (int i = 0; i < RUN; ++i) grain[i] = levels[i] * 0x010101U;
        Byte* channel = bytes(_pixels.data() + done);
        const int count = std::min(RUN, total - done) * CHANNELS;
        for (int i = 0; i < count; ++i) {
            // Taking the smaller value prevents a wrap below zero. Channel 100 with grain 180 at
            // half opacity loses (100 * 128 + 128) >> 8 = 50.
            const Byte lost = std::min(channel[i], bytes(grain.data())[i]);
            channel[i] = static_cast<Byte>(channel[i] - (static_cast<std::uint16_t>(lost * weight + 128) >> 8U));
        }
    }
}

void Bitmap::shiftRow(int y, int shift) {
    if (y < 0 || y >= height() || shift == 0 || shift >= width() || shift <= -width()) return;
    // The ranges overlap within one row, hence memmove. A shift of 3 moves pixels right and a
    // negative one left; the uncovered pixels at the edge keep their old content.
    std::memmove(row(y) + std::max(shift, 0), row(y) + std::max(-shift, 0),
                 (width() - std::abs(shift)) * sizeof(Pixel));
}

}  // namespace gh
