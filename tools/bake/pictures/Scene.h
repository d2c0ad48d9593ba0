#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Palette.h"
#include "Sources.h"

namespace gh::bake {

/// A picture (one frame) or a sheet that a scene exports.
struct Layer {
    std::string name;
    bool isSheet = false;
    Rect frame;  ///< The part of the scene that each frame shows.
    std::vector<Node> frames;
};

/// One SVG file and what it exports. docs/assets.md describes the attributes.
class Scene {
public:
    explicit Scene(const std::filesystem::path& file);

    const Sources& sources() const { return _sources; }
    const std::vector<Layer>& layers() const { return _layers; }
    const Layer& layer(const std::string& name) const;
    std::vector<std::string> hitMapNames() const;

    /// One frame, lit and reduced to the palette.
    Bitmap frame(const Layer& layer, std::size_t index);
    /// All frames, one below the other.
    Bitmap sheet(const Layer& layer);
    Bitmap hitMap(const std::string& name);

private:
    void collect(Node node);
    Rect frameOf(Node node) const;
    const Bitmap* lightFor(Node node, Rect frame);
    const Bitmap* backdropFor(const Layer& layer);
    Bitmap lit(Node node, Rect frame);
    Bitmap silhouette(Node node);
    void paintHotArea(Bitmap& map, Node part);

    Sources _sources;
    Palette _palette;
    std::vector<Layer> _layers;
    std::vector<Node> _lights;
    std::map<std::string, std::vector<Node>> _hotParts;
    std::map<std::tuple<Node, int, int, int, int>, Bitmap> _renderedLights;
    std::map<std::string, Bitmap> _backdrops;
};

}  // namespace gh::bake
