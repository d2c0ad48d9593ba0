#pragma once

#include <map>
#include <vector>

#include "Sources.h"
#include "platform/Bitmap.h"

namespace gh::bake {

/// One element of a scene, lifted out into a plain SVG document of its own with everything that it refers to.
class Drawing {
public:
    /// `frame` is the part of the scene to show.
    Drawing(Sources& sources, Node element, Rect frame);

    /// Rasterises it and multiplies `light`, if there is one, into everything that is not marked `data-unlit`.
    Bitmap render(const Bitmap* light = nullptr);

private:
    enum class Lighting { Lit, Unlit, Screen };
    /// Neighbours in drawing order that are lit alike, and so can be rasterised in one pass.
    struct Run {
        Lighting lighting;
        std::vector<Node> parts;
    };

    Node copyShell(Node source, Node parent, const char* name);
    void copy(Node source, Node parent);
    void copyChildren(Node source, Node parent);
    void repeat(Node source, Node parent);
    void scatter(Node source, Node parent);
    std::string withLocalReferences(std::string value, Node from);
    std::string define(Node definition);
    static void collectRuns(Node node, std::vector<Run>& runs);
    Bitmap rasterise() const;

    Sources& _sources;
    Node _element;
    Rect _frame;
    pugi::xml_document _document;
    Node _definitions;
    Node _body;
    std::map<Node, std::string> _defined;
    int _depth = 0;
};

}  // namespace gh::bake
