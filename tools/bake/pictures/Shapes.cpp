/*
 * Converts pixel-font text and character grids into ordinary SVG paths made of rectangles one
 * pixel high. Text is stripped of its indentation, checked against the font, wrapped and aligned,
 * and ends up as a single path. A grid is read row by row, and its runs are gathered into one path
 * per character, painted as the nearest data-key says. Input that cannot be drawn is reported
 * through Sources::fail, which throws, so no path is appended for it.
 */
#include "Shapes.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace gh::bake {
namespace {

void appendRun(std::string& path, Point at, int length) {
    // A run of 4 at (3, 5) becomes "M3 5h4v1h-4z". Its corners lie on whole coordinates, so it
    // covers pixels 3 to 6 of row 5 exactly.
    path += 'M' + std::to_string(at.x) + ' ' + std::to_string(at.y) + 'h' + std::to_string(length) + "v1h-" +
            std::to_string(length) + 'z';
}

/// An element's text without the indentation and the blank lines round it.
std::string unindented(Node node) {
    std::istringstream stream(node.child_value());
    std::string text;
    for (std::string line; std::getline(stream >> std::noskipws, line);) {
        // On a blank line the search finds nothing and the whole line is erased. Such lines are
        // dropped before the first text but kept between lines of text.
        line.erase(0, line.find_first_not_of(" \t"));
        if (!text.empty() || !line.empty()) text += line + '\n';
    }
    // If nothing is left but blanks, npos + 1 wraps to 0 and the whole string is erased.
    return text.erase(text.find_last_not_of(" \n") + 1);
}

/// Character to paint, from the `data-key` of the grid and of its ancestors; the nearest wins.
std::map<char, std::string> keyOf(Sources& sources, Node pixels) {
    std::map<char, std::string> key;
    for (Node node = pixels; node; node = node.parent()) {
        for (const std::string& entry : words(node.attribute("data-key").value())) {
            if (entry.size() < 3 || entry[1] != ':') sources.fail(node, '"' + entry + "\" is not CHARACTER:COLOUR");
            // emplace keeps an existing entry, and the walk goes from the grid outwards, so an
            // ancestor only adds characters that are not yet known.
            key.emplace(entry[0], entry.substr(2));
        }
    }
    return key;
}

}  // namespace

void setText(Sources& sources, Node text, Node target) {
    const Font& font = sources.font(inherited(text, "font-family").as_string("text"));
    const std::string anchor = inherited(text, "text-anchor").value();
    const int spacing = inherited(text, "letter-spacing").as_int();
    const int pitch = inherited(text, "line-height").as_int(font.pitch());
    const std::string content = unindented(text);
    for (const char character : content) {
        if (!font.has(character)) sources.fail(text, std::string("the font has no '") + character + '\'');
    }

    constexpr int UNLIMITED = 100000;
    const auto lines = font.wrap(content, text.attribute("width").as_int(UNLIMITED), spacing);
    // The last line needs the font's height rather than a full pitch: 3 lines at pitch 10 and
    // height 8 take 2 * 10 + 8 = 28.
    const int height = (static_cast<int>(lines.size()) - 1) * pitch + font.height();
    if (height > text.attribute("height").as_int(UNLIMITED)) {
        sources.fail(text, "the text needs a height of " + std::to_string(height));
    }

    std::string path;
    int y = text.attribute("y").as_int();
    for (const std::string_view line : lines) {
        const int width = font.width(line, spacing);
        int x = text.attribute("x").as_int();
        // Integer halving keeps the text on whole pixels: a width of 7 centred on 50 starts at 47.
        if (anchor == "middle") x -= width / 2;
        if (anchor == "end") x -= width;
        for (const Point point : font.ink(line, {x, y}, spacing)) appendRun(path, point, 1);
        y += pitch;
    }
    Node shape = target.append_child("path");
    shape.append_attribute("d") = path.c_str();
    // No fill is set, so the path takes the one it inherits; an inherited stroke would thicken the
    // letters and is switched off.
    shape.append_attribute("stroke") = "none";
}

Rect boundsOfPixels(Node pixels) {
    // Rows are separated by whitespace, so indentation does not count and an empty pixel has to be
    // written as a dot. Rows may differ in length; the longest sets the width.
    const std::vector<std::string> rows = words(pixels.child_value());
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    return {pixels.attribute("x").as_int(), pixels.attribute("y").as_int(), static_cast<int>(width),
            static_cast<int>(rows.size())};
}

void setPixels(Sources& sources, Node pixels, Node target) {
    const std::map<char, std::string> key = keyOf(sources, pixels);
    const Rect bounds = boundsOfPixels(pixels);
    std::map<char, std::string> paths;
    int y = bounds.y;
    for (const std::string& row : words(pixels.child_value())) {
        for (std::size_t start = 0; start < row.size();) {
            const char character = row[start];
            // Equal neighbours become one run. In "..aab" at x = 10, `a` gets a run of 2 at 12 and
            // `b` a run of 1 at 14.
            const std::size_t end = std::min(row.find_first_not_of(character, start), row.size());
            if (character != '.') {
                if (!key.contains(character)) sources.fail(pixels, std::string("no data-key for '") + character + '\'');
                appendRun(paths[character], {bounds.x + static_cast<int>(start), y}, static_cast<int>(end - start));
            }
            start = end;
        }
        ++y;
    }
    for (const auto& [character, path] : paths) {
        Node shape = target.append_child("path");
        shape.append_attribute("d") = path.c_str();
        // Each character in `paths` passed the key check above, so this lookup succeeds.
        shape.append_attribute("fill") = key.at(character).c_str();
        shape.append_attribute("stroke") = "none";
    }
}

}  // namespace gh::bake
