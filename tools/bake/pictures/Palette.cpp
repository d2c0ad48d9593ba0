/*
 * Maps colours onto a palette read from a text file, either to the nearest entry or to a
 * position-dependent pattern of two entries. Distances are measured in a weighted Oklab space,
 * whose values in _labs stay index for index beside _colours. Both lookups go through mixOf, which
 * works out a pair of entries and a share once per colour and caches them; dithered then compares
 * that share with a 4 by 4 threshold matrix.
 */
#include "Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace gh::bake {

float ditherThreshold(Point at) {
    static constexpr std::array<float, 16> BAYER{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
    // Masking with 3 repeats the matrix every four pixels, for negative coordinates too. At (5, 2)
    // the index is 2 * 4 + 1 = 9, so the threshold is 11.5 / 16 = 0.71875.
    return (BAYER[(at.y & 3) * 4 + (at.x & 3)] + 0.5F) / 16;
}

Palette::Palette(const std::filesystem::path& file) {
    std::ifstream source(file);
    for (std::string line; std::getline(source, line);) {
        unsigned red = 0;
        unsigned green = 0;
        unsigned blue = 0;
        if (!(std::istringstream(line) >> red >> green >> blue)) continue;
        _colours.push_back(red << 16U | green << 8U | blue);
        _labs.push_back(toLab(_colours.back()));
    }
    // A file that cannot be opened yields no lines and ends here too. mixOf dereferences the
    // nearest entry, so it must not meet an empty palette.
    if (_colours.size() < 2) throw std::runtime_error(file.string() + ": no palette here");
}

Palette::Lab Palette::toLab(Rgb colour) {
    const auto linear = [colour](unsigned shift) {
        const float value = static_cast<float>((colour >> shift) & 0xFFU) / 255;
        return value <= 0.04045F ? value / 12.92F : std::pow((value + 0.055F) / 1.055F, 2.4F);
    };
    const float r = linear(16);
    const float g = linear(8);
    const float b = linear(0);
    const float l = std::cbrt(0.4122F * r + 0.5363F * g + 0.0514F * b);
    const float m = std::cbrt(0.2119F * r + 0.6807F * g + 0.1074F * b);
    const float s = std::cbrt(0.0883F * r + 0.2817F * g + 0.6300F * b);
    // Oklab, with hue counting for more than lightness so that a shade stays on its own ramp.
    constexpr float HUE_WEIGHT = 1.5F;
    return {0.2105F * l + 0.7936F * m - 0.0041F * s, HUE_WEIGHT * (1.9780F * l - 2.4286F * m + 0.4506F * s),
            HUE_WEIGHT * (0.0259F * l + 0.7828F * m - 0.8087F * s)};
}

const Palette::Mix& Palette::mixOf(Rgb colour) {
    if (const auto known = _mixes.find(colour); known != _mixes.end()) return known->second;

    const auto minus = [](Lab p, Lab q, float times = 1) {
        return Lab{p.l - q.l * times, p.a - q.a * times, p.b - q.b * times};
    };
    const auto dot = [](Lab p, Lab q) { return p.l * q.l + p.a * q.a + p.b * q.b; };
    const Lab wanted = toLab(colour);
    const auto base = std::ranges::min_element(_labs, {}, [&](Lab lab) {
        const Lab error = minus(wanted, lab);
        return dot(error, error);
    });
    const auto first = static_cast<std::size_t>(base - _labs.begin());
    const Lab error = minus(wanted, *base);

    // The partner is the colour that best removes the error; far ones and ones of another hue would speckle.
    Mix mix{first, first, 0};
    float lowestCost = std::numeric_limits<float>::max();
    for (std::size_t second = 0; second < _labs.size(); ++second) {
        if (second == first) continue;
        const Lab way = minus(_labs[second], *base);
        // The tiny addend keeps the division below defined when two entries are the same colour.
        const float length = dot(way, way) + 1e-9F;
        const float share = std::clamp(dot(error, way) / length, 0.0F, 0.5F);
        const Lab left = minus(error, way, share);
        const float cost = dot(left, left) + 0.03F * length + 0.25F * (way.a * way.a + way.b * way.b);
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        // A share of up to 0.25 becomes 0 and leaves the area flat, 0.4 becomes 0.3, and the cap
        // of 0.5 stays 0.5.
        mix = {first, second, std::max(0.0F, (share - 0.25F) * 2)};
    }
    return _mixes.emplace(colour, mix).first->second;
}

Rgb Palette::dithered(Rgb colour, Point at) {
    const Mix& mix = mixOf(colour);
    // Turning the threshold round for one of each pair keeps the pattern unbroken where the nearest colour changes.
    const float threshold = mix.second > mix.first ? ditherThreshold(at) : 1 - ditherThreshold(at);
    // A share of 0.3 exceeds 5 of the 16 thresholds, whichever way round they are; a share of 0
    // exceeds none.
    return _colours[mix.share > threshold ? mix.second : mix.first];
}

}  // namespace gh::bake
