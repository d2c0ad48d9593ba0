/*
 * Turns one SVG scene into finished bitmaps: palette-reduced frames, sheets of stacked frames and
 * hit maps. The constructor walks the document once and records layers, lights and hot parts;
 * rendering happens later, on request. A frame is drawn with its light, then each pixel is reduced
 * to the palette, and translucent pixels of a sheet are first mixed with the picture beneath it.
 * Hit maps take another path, from unlit silhouettes that are grown, cut and painted in a colour
 * per arrow. Rendered lights and backdrops are cached, since many frames can share them.
 */
#include "Scene.h"

#include <algorithm>
#include <sstream>

#include "Drawing.h"
#include "Shapes.h"

namespace gh::bake {
namespace {

constexpr int DEFAULT_GROWTH = 2;
constexpr unsigned SILHOUETTE_ALPHA = 200;  // above that of contact shadows, which are no part of a thing
constexpr unsigned ALPHA_STEP = 15;

// The keys are also the list of accepted values. The empty key serves parts without a data-arrow,
// because a missing attribute reads as an empty string.
const std::map<std::string, Rgb> ARROW_COLOURS{
    {"", BLACK}, {"up", 0xFF0000}, {"right", 0x00FF00}, {"down", 0x0000FF}, {"left", 0xFFFF00}};

bool says(Node node, const char* attribute, std::string_view value) {
    return inherited(node, attribute).value() == value;
}

/// Alpha in 18 steps, so that a glow bands and dithers like the rest of the picture.
unsigned steppedAlpha(unsigned alpha, float threshold) {
    // The threshold decides which way a value between two steps goes. Alpha 100 is 6.67 steps:
    // threshold 0.5 gives 7 steps or 105, threshold 0.2 gives 6 steps or 90. As thresholds stay
    // below 1, the result cannot pass 255.
    return static_cast<unsigned>(static_cast<float>(alpha) / ALPHA_STEP + threshold) * ALPHA_STEP;
}

Rgb colourOver(Pixel top, Pixel ground) {
    // The plain sum relies on colour channels already scaled by alpha: the ground is weighted with
    // what the top leaves over, so no channel overflows into the next.
    return (top + withAlpha(ground & WHITE, 255 - alphaOf(top))) & WHITE;
}

}  // namespace

// The palette's path comes from _sources, so _sources has to be declared before _palette in the
// class.
Scene::Scene(const std::filesystem::path& file) : _sources(file), _palette(_sources.paletteFile()) {
    collect(_sources.scene());
}

void Scene::collect(Node node) {
    const pugi::xml_attribute picture = node.attribute("data-picture");
    const pugi::xml_attribute sheet = node.attribute("data-sheet");
    if (picture || sheet) {
        Layer layer{(sheet ? sheet : picture).value(), !sheet.empty(), frameOf(node), {node}};
        // A picture keeps itself as its single frame; a sheet replaces that with its children, and
        // one without children fails below.
        if (sheet) layer.frames.assign(node.begin(), node.end());
        if (layer.frames.empty()) _sources.fail(node, "a sheet needs a child for each frame");
        if (std::ranges::count(_layers, layer.name, &Layer::name) > 0) _sources.fail(node, "this name is taken");
        _layers.push_back(std::move(layer));
    }
    if (node.attribute("data-light")) _lights.push_back(node);
    for (const char* attribute : {"data-hit", "data-area"}) {
        // One element may belong to several hit maps, and several elements to one. Both attributes
        // fill the same lists; silhouette tells them apart again by data-area.
        for (const std::string& name : words(node.attribute(attribute).value())) _hotParts[name].push_back(node);
    }
    for (const Node child : node.children()) collect(child);
}

Rect Scene::frameOf(Node node) const {
    // A character grid knows its own extent, but a data-frame on it or on an ancestor takes
    // precedence.
    if (std::string_view(node.name()) == "pixels" && !inherited(node, "data-frame")) return boundsOfPixels(node);
    Rect frame = SCENE_RECT;
    if (const pugi::xml_attribute given = inherited(node, "data-frame")) {
        std::istringstream numbers(given.value());
        if (!(numbers >> frame.x >> frame.y >> frame.width >> frame.height) || frame.width <= 0 || frame.height <= 0) {
            _sources.fail(node, "data-frame is X Y WIDTH HEIGHT");
        }
    }
    return frame;
}

const Layer& Scene::layer(const std::string& name) const {
    const auto found = std::ranges::find(_layers, name, &Layer::name);
    if (found == _layers.end()) _sources.fail(_sources.scene(), "it exports no picture or sheet \"" + name + '"');
    return *found;
}

std::vector<std::string> Scene::hitMapNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _hotParts) names.push_back(entry.first);
    return names;
}

const Bitmap* Scene::lightFor(Node node, Rect frame) {
    const std::string wanted = inherited(node, "data-lit-by").value();
    // Without data-lit-by the first light in the document applies; a null result means that the
    // node is drawn unlit.
    if (wanted == "none" || (wanted.empty() && _lights.empty())) return nullptr;
    const auto light = std::ranges::find_if(
        _lights, [&](Node candidate) { return wanted.empty() || wanted == candidate.attribute("data-light").value(); });
    if (light == _lights.end()) _sources.fail(node, "there is no light \"" + wanted + '"');

    // The light is blended onto opaque white, so where it draws nothing the multiplication changes
    // nothing. The key holds the frame as well, because the same light looks different through
    // another part of the scene.
    const auto [entry, isNew] = _renderedLights.try_emplace({*light, frame.x, frame.y, frame.width, frame.height},
                                                            Size{frame.width, frame.height}, opaque(WHITE));
    if (isNew) entry->second.blend(Drawing(_sources, *light, frame).render(), entry->second.bounds(), {});
    return &entry->second;
}

Bitmap Scene::lit(Node node, Rect frame) {
    return Drawing(_sources, node, frame).render(lightFor(node, frame));
}

/// What lies under a sheet, in scene coordinates and before the palette, for its shadows to fall on.
const Bitmap* Scene::backdropFor(const Layer& layer) {
    // The attribute is looked up from the first frame upwards and holds for the whole sheet.
    // Without it, the scene's first layer is the backdrop.
    const std::string wanted = inherited(layer.frames.front(), "data-over").as_string(_layers.front().name.c_str());
    if (wanted == "none" || wanted == layer.name) return nullptr;
    const auto [entry, isNew] = _backdrops.try_emplace(wanted);
    if (isNew) entry->second = lit(this->layer(wanted).frames.front(), SCENE_RECT);
    return &entry->second;
}

Bitmap Scene::frame(const Layer& layer, std::size_t index) {
    if (index >= layer.frames.size()) _sources.fail(layer.frames.front(), "no frame " + std::to_string(index));
    const Node node = layer.frames[index];
    const bool graded = says(node, "data-alpha", "graded");
    const bool reduced = !says(node, "data-palette", "none");
    const bool dithered = !says(node, "data-dither", "none");
    const auto reduce = [&](Rgb colour, Point at) {
        if (!reduced) return colour;
        return dithered ? _palette.dithered(colour, at) : _palette.nearest(colour);
    };
    const auto flatten = [&](Pixel pixel, Point at, float threshold) -> Pixel {
        // A frame may reach beyond the scene, where the backdrop has no pixels to read.
        const Bitmap* backdrop = layer.isSheet && SCENE_RECT.contains(at) ? backdropFor(layer) : nullptr;
        const Pixel ground = backdrop != nullptr ? backdrop->row(at.y)[at.x] : 0;
        if (alphaOf(ground) < 255) {
            // With no opaque ground to mix with, the pixel is either kept whole or dropped. At
            // threshold 0.5 the limit is 127.5, so alpha 128 stays and 127 goes.
            return static_cast<float>(alphaOf(pixel)) > threshold * 255 ? opaque(reduce(colourOf(pixel), at)) : 0;
        }
        const Rgb shaded = reduce(colourOver(pixel, ground), at);
        // A pixel that ends up like the reduced ground is left transparent. Both sides use the
        // same point, so that dithering alone cannot make them differ.
        return shaded == reduce(ground & WHITE, at) ? 0 : opaque(shaded);
    };

    Bitmap bitmap = lit(node, layer.frame);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            Pixel& pixel = bitmap.row(y)[x];
            if (alphaOf(pixel) == 0) continue;
            // Scene coordinates keep the dither pattern aligned between layers whose frames start
            // at different places.
            const Point at{layer.frame.x + x, layer.frame.y + y};
            const float threshold = dithered ? ditherThreshold(at) : 0.5F;
            if (alphaOf(pixel) == 255) {
                pixel = opaque(reduce(colourOf(pixel), at));
            } else if (graded) {
                pixel = withAlpha(reduce(colourOf(pixel), at), steppedAlpha(alphaOf(pixel), threshold));
            } else {
                pixel = flatten(pixel, at, threshold);
            }
        }
    }
    return bitmap;
}

Bitmap Scene::sheet(const Layer& layer) {
    const int count = static_cast<int>(layer.frames.size());
    Bitmap all({layer.frame.width, layer.frame.height * count});
    for (int i = 0; i < count; ++i) all.copy(frame(layer, i), {0, layer.frame.height * i});
    return all;
}

Bitmap Scene::silhouette(Node node) {
    Bitmap shape = Drawing(_sources, node, SCENE_RECT).render();
    // A growth of 2 turns each solid pixel into a 5 by 5 square; an area gets 0 and keeps its
    // drawn shape unless data-grow says otherwise.
    const int growth = node.attribute("data-grow").as_int(node.attribute("data-area") ? 0 : DEFAULT_GROWTH);
    Bitmap grown(SCENE_SIZE);
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            if (alphaOf(shape.row(y)[x]) < SILHOUETTE_ALPHA) continue;
            grown.fill({x - growth, y - growth, 2 * growth + 1, 2 * growth + 1}, opaque(BLACK));
        }
    }
    return grown;
}

void Scene::paintHotArea(Bitmap& map, Node part) {
    const auto colour = ARROW_COLOURS.find(part.attribute("data-arrow").value());
    if (colour == ARROW_COLOURS.end()) _sources.fail(part, "data-arrow is up, right, down or left");

    Bitmap spared(SCENE_SIZE);
    for (const std::string& name : words(part.attribute("data-minus").value())) {
        if (!_hotParts.contains(name)) _sources.fail(part, "there is no hit map \"" + name + "\" in this scene");
        // The parts to spare are grown by their own amounts too, so the gap they leave is as wide
        // as their hot area.
        for (const Node other : _hotParts.at(name)) spared.blend(silhouette(other), SCENE_RECT, {});
    }
    const Bitmap shape = silhouette(part);
    for (std::size_t i = 0; i < shape.pixels().size(); ++i) {
        // One index serves all three bitmaps because each has the size of the scene.
        if (shape.pixels()[i] != 0 && spared.pixels()[i] == 0) map.pixels()[i] = opaque(colour->second);
    }
}

Bitmap Scene::hitMap(const std::string& name) {
    Bitmap map(SCENE_SIZE, opaque(WHITE));
    // Where parts overlap, the later one in the document overwrites the arrow colour of the
    // earlier.
    for (const Node part : _hotParts.at(name)) paintHotArea(map, part);
    // None of the arrow colours is white, so an entirely white map means that nothing was painted,
    // for instance because data-minus removed it all.
    if (std::ranges::count(map.pixels(), opaque(WHITE)) == std::ssize(map.pixels())) {
        _sources.fail(_hotParts.at(name).front(), "hit map \"" + name + "\" has no hot pixel");
    }
    return map;
}

}  // namespace gh::bake
