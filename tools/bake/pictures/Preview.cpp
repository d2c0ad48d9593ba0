/*
 * Builds bitmaps for looking at a scene: a composition of its layers, a coloured wash over its hot
 * areas, enlargements and contact sheets. The scene renders each frame and hit map, and the code
 * here places and blends the results. A composition is drawn from the background up in the order
 * of the scene's layers, so later layers cover earlier ones.
 */
#include "Preview.h"

#include <algorithm>
#include <array>

namespace gh::bake {
namespace {

constexpr Pixel GROUND = opaque(0x303038);

void blendWhole(Bitmap& target, const Bitmap& source, Point to) {
    target.blend(source, source.bounds(), to);
}

}  // namespace

Bitmap enlarged(const Bitmap& bitmap, int zoom) {
    Bitmap large({bitmap.width() * zoom, bitmap.height() * zoom});
    for (int y = 0; y < large.height(); ++y) {
        // Integer division repeats each source pixel: at zoom 3, columns 6 to 8 all read source
        // column 2.
        for (int x = 0; x < large.width(); ++x) large.row(y)[x] = bitmap.row(y / zoom)[x / zoom];
    }
    return large;
}

Bitmap composed(Scene& scene, const std::vector<std::string>& choices) {
    constexpr int OFF = -1;
    const auto firstPicture = std::ranges::find(scene.layers(), false, &Layer::isSheet);
    const Layer* background = firstPicture == scene.layers().end() ? nullptr : &*firstPicture;
    std::map<const Layer*, int> frames;
    int unnamed = 0;
    for (const std::string& choice : choices) {
        const std::size_t equals = choice.find('=');
        if (choice == "only") {
            // This default is read after all choices are parsed, so `only` works at any position
            // in the list.
            unnamed = OFF;
        } else if (equals == std::string::npos) {
            background = &scene.layer(choice);
        } else {
            const std::string frame = choice.substr(equals + 1);
            frames[&scene.layer(choice.substr(0, equals))] = frame == "off" ? OFF : std::stoi(frame);
        }
    }

    Bitmap picture(SCENE_SIZE, GROUND);
    const auto draw = [&](const Layer& layer, int frame) {
        if (frame != OFF) blendWhole(picture, scene.frame(layer, frame), {layer.frame.x, layer.frame.y});
    };
    if (background != nullptr) draw(*background, 0);
    for (const Layer& layer : scene.layers()) {
        // try_emplace leaves a frame chosen by name alone and fills in the default for the rest:
        // sheets follow `unnamed`, other pictures stay off.
        draw(layer, frames.try_emplace(&layer, layer.isSheet ? unnamed : OFF).first->second);
    }
    return picture;
}

void tintHotAreas(Scene& scene, Bitmap& picture) {
    static constexpr std::array<Rgb, 7> TINTS{0xFF4040, 0x40FF40, 0x40A0FF, 0xFFFF40, 0xFF40FF, 0x40FFFF, 0xFFA040};
    std::size_t next = 0;
    for (const std::string& name : scene.hitMapNames()) {
        const Bitmap map = scene.hitMap(name);
        // The tints start again after seven maps, so an eighth map shares the colour of the first.
        const Rgb tint = TINTS[next++ % TINTS.size()];
        const auto cold = [&](int x, int y) { return map.getPixel({x, y}) == WHITE; };
        Bitmap wash(SCENE_SIZE);
        for (int y = 0; y < map.height(); ++y) {
            for (int x = 0; x < map.width(); ++x) {
                if (cold(x, y)) continue;
                const bool edge = cold(x - 1, y) || cold(x + 1, y) || cold(x, y - 1) || cold(x, y + 1);
                wash.row(y)[x] = withAlpha(tint, edge ? 220 : 50);
            }
        }
        blendWhole(picture, wash, {});
    }
}

Bitmap contactSheet(const std::vector<Bitmap>& pictures, int columns) {
    constexpr int GUTTER = 2;
    Size cell;
    for (const Bitmap& picture : pictures) {
        cell = {std::max(cell.width, picture.width() + GUTTER), std::max(cell.height, picture.height() + GUTTER)};
    }
    const int count = static_cast<int>(pictures.size());
    // The inner max keeps the upper bound at 1 for an empty list, so that the clamp is valid and
    // the division below has no zero divisor.
    columns = std::clamp(columns, 1, std::max(count, 1));
    // The row count rounds up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows.
    Bitmap sheet({cell.width * columns, cell.height * ((count + columns - 1) / columns)}, GROUND);
    for (int i = 0; i < count; ++i)
        blendWhole(sheet, pictures[i], {i % columns * cell.width, i / columns * cell.height});
    return sheet;
}

}  // namespace gh::bake
