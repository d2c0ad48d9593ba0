/*
 * Draws one element of the picture sources into a bitmap, with optional light. The constructor
 * builds a self-contained SVG document: it repeats the element's ancestors as groups, expands the
 * sources' own tags into plain SVG, and gathers whatever is referred to under local names in the
 * definitions. Rendering then splits the body into runs of equal lighting, has librsvg draw each
 * run with the others hidden, and lays the layers over one another in document order.
 */
#include "Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>

#include "Shapes.h"
#include "platform/Random.h"

namespace gh::bake {
namespace {

// Counts nested calls of copy, including those through references, so a use that leads back to
// itself ends in an error and not in endless recursion.
constexpr int DEEPEST_NESTING = 80;

/// Such an element is a picture in its own right, or is never seen, so it is left out of whatever holds it.
bool standsApart(Node node) {
    return node.attribute("data-picture") || node.attribute("data-sheet") || node.attribute("data-area") ||
           node.attribute("data-light") || std::string_view(node.name()) == "defs";
}

// Removing the attribute first makes this a replacement; appending alone could leave two of the
// same name, which XML forbids.
void setAttribute(Node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

Node appendMoved(Node parent, double x, double y) {
    Node group = parent.append_child("g");
    setAttribute(group, "transform", "translate(" + std::to_string(x) + ' ' + std::to_string(y) + ')');
    return group;
}

// Computes a + b - a * b / 255 for each byte, alpha included, with 127 added to round to the
// nearest: 128 over 128 gives 256 - 64 = 192. The result stays within 0 to 255, so no byte spills
// into the next. Both bitmaps must have the same size.
void screenOver(Bitmap& target, const Bitmap& source) {
    for (std::size_t i = 0; i < source.pixels().size(); ++i) {
        Pixel result = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) {
            const unsigned a = (target.pixels()[i] >> shift) & 0xFFU;
            const unsigned b = (source.pixels()[i] >> shift) & 0xFFU;
            result |= (a + b - (a * b + 127) / 255) << shift;
        }
        target.pixels()[i] = result;
    }
}

}  // namespace

Drawing::Drawing(Sources& sources, Node element, Rect frame) : _sources(sources), _element(element), _frame(frame) {
    Node root = _document.append_child("svg");
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "width", std::to_string(frame.width));
    setAttribute(root, "height", std::to_string(frame.height));
    setAttribute(root, "shape-rendering", "crispEdges");
    setAttribute(root, "color-interpolation-filters", "sRGB");
    _definitions = root.append_child("defs");
    // Moves the frame's corner to the origin: a frame at 100, 40 gives a shift of -100, -40.
    _body = appendMoved(root, -frame.x, -frame.y);

    // The element keeps what it inherits where it stands: transforms, paints, clips.
    std::vector<Node> ancestors;
    // The walk ends at the document node, which is not an element. Inserting at the front puts the
    // outermost ancestor first, the order in which the shells are nested.
    for (Node node = element.parent(); node.type() == pugi::node_element; node = node.parent()) {
        ancestors.insert(ancestors.begin(), node);
    }
    Node parent = _body;
    for (const Node ancestor : ancestors) parent = copyShell(ancestor, parent, "g");
    copy(element, parent);
}

// Copies the attributes without the children. An id is dropped because an element may be copied
// many times, and only define gives out ids; an href is set anew by copy where it is needed.
Node Drawing::copyShell(Node source, Node parent, const char* name) {
    Node shell = parent.append_child(name);
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const std::string_view key = attribute.name();
        if (key == "id" || key == "href" || key.starts_with("xmlns")) continue;
        setAttribute(shell, attribute.name(), withLocalReferences(attribute.value(), source));
    }
    return shell;
}

void Drawing::copy(Node source, Node parent) {
    if (++_depth > DEEPEST_NESTING) _sources.fail(source, "it contains itself");
    const std::string_view name = source.name();
    if (name == "use") {
        const Node shell = copyShell(source, parent, "g");
        // The shift by x and y goes into an inner group, so that a transform of the use itself,
        // kept on the shell, applies outside it.
        copy(_sources.resolve(source.attribute("href").value(), source),
             appendMoved(shell, source.attribute("x").as_double(), source.attribute("y").as_double()));
    } else if (name == "text") {
        setText(_sources, source, copyShell(source, parent, "g"));
    } else if (name == "pixels") {
        setPixels(_sources, source, copyShell(source, parent, "g"));
    } else if (name == "repeat") {
        repeat(source, copyShell(source, parent, "g"));
    } else if (name == "scatter") {
        scatter(source, copyShell(source, parent, "g"));
    } else {
        const Node shell = copyShell(source, parent, source.name());
        // A link, such as one from a gradient to another, must point into this document, so its
        // target is copied into the definitions.
        if (const pugi::xml_attribute link = source.attribute("href")) {
            setAttribute(shell, "href", '#' + define(_sources.resolve(link.value(), source)));
        }
        copyChildren(source, shell);
    }
    --_depth;
}

void Drawing::copyChildren(Node source, Node parent) {
    for (const Node child : source.children()) {
        if (child.type() == pugi::node_element && !standsApart(child)) copy(child, parent);
    }
}

void Drawing::repeat(Node source, Node parent) {
    // With count 3 and dx 10 the copies stand at 0, 10 and 20. A missing count reads as 0 and
    // draws nothing.
    for (int i = 0; i < source.attribute("count").as_int(); ++i) {
        copyChildren(source, appendMoved(parent, i * source.attribute("dx").as_double(),
                                         i * source.attribute("dy").as_double()));
    }
}

void Drawing::scatter(Node source, Node parent) {
    const std::vector<Node> kinds(source.begin(), source.end());
    if (kinds.empty()) _sources.fail(source, "there is nothing to scatter");
    // The picture depends on the seed and on the order of the draws: first all places, then one
    // kind for each place in sorted order. Another order would change what is baked.
    Random random(source.attribute("seed").as_uint());
    std::vector<Point> places(source.attribute("count").as_uint());
    for (Point& place : places) {
        place = {source.attribute("x").as_int() + random.below(source.attribute("width").as_int()),
                 source.attribute("y").as_int() + random.below(source.attribute("height").as_int())};
    }
    // What stands lower is nearer, and covers what is behind it.
    std::ranges::stable_sort(places, {}, &Point::y);
    for (const Point place : places) {
        copy(kinds[random.below(static_cast<int>(kinds.size()))], appendMoved(parent, place.x, place.y));
    }
}

// Rewrites each reference in an attribute, so that url(#glow) may become url(#d0). The search goes
// on from the text just put in, which has no opening of its own, and so reaches the next
// reference.
std::string Drawing::withLocalReferences(std::string value, Node from) {
    constexpr std::string_view OPENING = "url(";
    for (std::size_t at = value.find(OPENING); at != std::string::npos; at = value.find(OPENING, at)) {
        at += OPENING.size();
        const std::size_t length = value.find(')', at) - at;
        value.replace(at, length, '#' + define(_sources.resolve(value.substr(at, length), from)));
    }
    return value;
}

std::string Drawing::define(Node definition) {
    // The name is entered before the copying starts, so a definition met again, even inside
    // itself, gets its name back and is not copied twice.
    const auto [entry, isNew] = _defined.try_emplace(definition, 'd' + std::to_string(_defined.size()));
    if (isNew) {
        // A holder for each definition makes the copy its first child, where the id can be set
        // after copying has left the old one out.
        const Node holder = _definitions.append_child("g");
        copy(definition, holder);
        setAttribute(holder.first_child(), "id", entry->second);
    }
    return entry->second;
}

void Drawing::collectRuns(Node node, std::vector<Run>& runs) {
    const pugi::xml_attribute unlit = node.attribute("data-unlit");
    // Goes deeper only where a mark lies somewhere inside; a marked node, or one with no mark in
    // it, is taken whole.
    if (!unlit && node.find_node([](Node inner) { return !inner.attribute("data-unlit").empty(); })) {
        for (const Node child : node.children()) collectRuns(child, runs);
        return;
    }
    Lighting lighting = Lighting::Lit;
    if (unlit) lighting = std::string_view(unlit.value()) == "screen" ? Lighting::Screen : Lighting::Unlit;
    // Only neighbours are joined. Parts that are lit, lit, screen and lit give three runs, since
    // joining the last with the first two would change what covers what.
    if (runs.empty() || runs.back().lighting != lighting) runs.push_back({lighting, {}});
    runs.back().parts.push_back(node);
}

Bitmap Drawing::render(const Bitmap* light) {
    std::vector<Run> runs;
    collectRuns(_body, runs);
    Bitmap result({_frame.width, _frame.height});
    for (const Run& shown : runs) {
        for (const Run& run : runs) {
            // Parts are hidden in place and not taken out, so the groups around them still pass on
            // their transforms and paints.
            for (const Node part : run.parts) setAttribute(part, "display", &run == &shown ? "inline" : "none");
        }
        Bitmap layer = rasterise();
        // Light falls on the layer before it is blended, so it cannot darken unlit parts already
        // in the result.
        if (light != nullptr && shown.lighting == Lighting::Lit) layer.multiply(*light);
        if (shown.lighting == Lighting::Screen) {
            screenOver(result, layer);
        } else {
            result.blend(layer, layer.bounds(), {});
        }
    }
    return result;
}

Bitmap Drawing::rasterise() const {
    std::ostringstream stream;
    _document.save(stream, "", pugi::format_raw);
    const std::string text = stream.str();

    Bitmap bitmap({_frame.width, _frame.height});
    // Cairo draws straight into the bitmap's own pixels, so the bitmap must outlive the surface,
    // and a row must be exactly the width times the size of a Pixel.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels().data()), CAIRO_FORMAT_ARGB32, _frame.width, _frame.height,
        _frame.width * static_cast<int>(sizeof(Pixel)));
    cairo_t* context = cairo_create(surface);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(_frame.width), static_cast<double>(_frame.height)};
        rsvg_handle_render_document(handle, context, &viewport, &error);
        g_object_unref(handle);
    }
    // The drawing objects are released before the error is looked at, so reporting it leaves
    // nothing behind. Both librsvg calls report through the same error.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (error != nullptr) {
        // The message belongs to the error, so it is copied before the error is freed.
        const std::string problem = error->message;
        g_error_free(error);
        _sources.fail(_element, problem);
    }
    return bitmap;
}

}  // namespace gh::bake
