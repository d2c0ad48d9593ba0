/*
 * Turns a text description of a pixel font into a table of glyphs, then measures, wraps and plots
 * text with it. The constructor takes the description keyword by keyword and leaves the pixel rows
 * to `readGlyphs`, which relies on the height read so far, so `height` has to come before
 * `glyphs`. `width`, `wrap` and `ink` all step along a line through `advance`, so they agree on
 * where a character stands.
 */
#include "platform/Font.h"

#include <fstream>
#include <stdexcept>

namespace gh {

Font::Font(const std::filesystem::path& file) {
    std::ifstream source(file);
    std::string word;
    while (source >> word) {
        std::string characters;
        if (word.front() == ';') {
            std::getline(source, word);
        } else if (word == "height") {
            source >> _height;
        } else if (word == "pitch") {
            source >> _pitch;
        } else if (word == "space") {
            source >> _space;
        } else if (word == "gap") {
            source >> _gap;
        } else if (word == "glyphs" && source >> characters) {
            readGlyphs(source, characters);
        } else if (word == "alias" && source >> characters >> word && characters.size() == word.size()) {
            // An alias receives a copy, so its glyph has to be defined further up; `alias ab AB`
            // draws a as A and b as B.
            for (std::size_t i = 0; i < word.size(); ++i) {
                _glyphs[static_cast<unsigned char>(characters[i])] = glyph(word[i]);
            }
        } else {
            source.setstate(std::ios::failbit);
        }
        if (source.fail()) throw std::runtime_error("font " + file.string() + " is damaged near \"" + word + '"');
    }
    if (_height <= 0 || _pitch <= 0 || !has('A')) {
        throw std::runtime_error("font " + file.string() + " is missing or incomplete");
    }
}

void Font::readGlyphs(std::istream& source, const std::string& characters) {
    for (int y = 0; y < _height; ++y) {
        // Rows are interleaved: for `AB` and a height of 2 they come as A's first, B's first, A's
        // second, B's second.
        for (const char character : characters) {
            Glyph& drawn = _glyphs[static_cast<unsigned char>(character)];
            std::string row;
            source >> row;
            // The first row fixes the width and drops the ink of an earlier definition.
            if (y == 0) drawn = {static_cast<int>(row.size()), {}};
            if (static_cast<int>(row.size()) != drawn.width || row.find_first_not_of("#.") != std::string::npos) {
                source.setstate(std::ios::failbit);
                return;
            }
            for (int x = 0; x < drawn.width; ++x) {
                if (row[x] == '#') drawn.ink.push_back({x, y});
            }
        }
    }
}

bool Font::has(char character) const {
    return character == ' ' || character == '\n' || glyph(character).width > 0;
}

int Font::advance(char character, int spacing) const {
    if (character == ' ') return _space + spacing;
    return glyph(character).width > 0 ? glyph(character).width + _gap + spacing : 0;
}

int Font::width(std::string_view line, int spacing) const {
    int total = 0;
    // On a blank line npos + 1 wraps to 0, which leaves nothing to add up.
    for (const char character : line.substr(0, line.find_last_not_of(" \n") + 1)) total += advance(character, spacing);
    // Takes off what follows the last character: widths 5 and 4 with a gap of 1 add up to 11 and
    // give 10.
    return total > 0 ? total - _gap - spacing : 0;
}

std::vector<std::string_view> Font::wrap(std::string_view text, int width, int spacing) const {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = 0;
        std::size_t wordStart = 0;
        for (int pen = 0; end < text.size(); ++end) {
            const char character = text[end];
            if (character == '\n') {
                ++end;
                break;
            }
            if (character == ' ') {
                wordStart = end + 1;
            } else if (end > 0 && pen + glyph(character).width > width) {
                // Goes back to the start of the word that does not fit; a word that began the line
                // is cut where it stands. The blanks before the break stay on the upper line and
                // may hang over the width.
                if (wordStart > 0) end = wordStart;
                break;
            }
            pen += advance(character, spacing);
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

std::vector<Point> Font::ink(std::string_view line, Point at, int spacing) const {
    std::vector<Point> points;
    for (const char character : line) {
        for (const Point point : glyph(character).ink) points.push_back({at.x + point.x, at.y + point.y});
        at.x += advance(character, spacing);
    }
    return points;
}

}  // namespace gh
