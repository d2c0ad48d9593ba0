#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace gh {

/// A proportional pixel font, read from one of the character grids in art/fonts.
class Font {
public:
    /// Throws std::runtime_error, naming the file, when it is missing or malformed.
    explicit Font(const std::filesystem::path& file);

    int height() const { return _height; }
    int pitch() const { return _pitch; }
    bool has(char character) const;

    /// The width of one line, without the blanks and the line break at its end.
    int width(std::string_view line, int spacing = 0) const;
    /// Breaks a text at line breaks and between words. The lines, joined, are the text again.
    std::vector<std::string_view> wrap(std::string_view text, int width, int spacing = 0) const;
    /// The inked pixels of one line whose top-left corner is at `at`.
    std::vector<Point> ink(std::string_view line, Point at, int spacing = 0) const;

private:
    struct Glyph {
        int width = 0;
        std::vector<Point> ink;
    };

    void readGlyphs(std::istream& source, const std::string& characters);
    const Glyph& glyph(char character) const { return _glyphs[static_cast<unsigned char>(character)]; }
    int advance(char character, int spacing) const;

    int _height = 0;
    int _pitch = 0;
    int _space = 0;
    int _gap = 1;
    std::array<Glyph, 256> _glyphs;
};

}  // namespace gh
