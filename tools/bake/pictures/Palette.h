#pragma once

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/Bitmap.h"

namespace gh::bake {

/// The ordered-dither threshold of a scene pixel, in (0, 1).
float ditherThreshold(Point at);

/// Reduces colours to a module's palette: flat near a palette colour, dithered only half-way to a near neighbour.
class Palette {
public:
    /// Reads a GIMP palette.
    explicit Palette(const std::filesystem::path& file);

    Rgb nearest(Rgb colour) { return _colours[mixOf(colour).first]; }
    Rgb dithered(Rgb colour, Point at);

private:
    struct Lab {
        float l, a, b;
    };
    struct Mix {
        std::size_t first;
        std::size_t second;
        float share;
    };

    static Lab toLab(Rgb colour);
    const Mix& mixOf(Rgb colour);

    std::vector<Rgb> _colours;
    std::vector<Lab> _labs;
    std::unordered_map<Rgb, Mix> _mixes;
};

}  // namespace gh::bake
