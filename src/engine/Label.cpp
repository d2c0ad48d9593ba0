/*
 * Shows a text that fades in, stays for a while and fades out. Setting a new text wraps it into
 * lines, which are views into the stored string, and marks the picture as out of date. render()
 * advances the fade or the hold by one step a call, and repaints a visible label when the painted
 * colour is missing or differs from the style's.
 */
#include "engine/Label.h"

#include <algorithm>

#include "platform/Font.h"

namespace gh {
namespace {

constexpr double FADE_STEP = 0.05;

}  // namespace

Label::Label(Size size, const Font& font, LabelStyle style, Listener listener)
    : _font(font), _style(style), _listener(std::move(listener)), _picture(size) {}

void Label::type(std::string_view text, int hold, std::string_view whole) {
    _time = hold;
    setText(text, whole);
}

void Label::setText(std::string_view text, std::string_view whole) {
    // A half-typed text is wrapped by the lines of the finished one, so that words do not jump to
    // the next line while it grows. A whole that does not begin with the text is dropped.
    const bool ofWhole = whole.size() > text.size() && whole.starts_with(text);
    const std::string newWhole = ofWhole ? std::string(whole) : std::string();
    if (text != _text || newWhole != _whole) {
        _text = std::string(text);  // the new text may be a part of the old one
        _whole = newWhole;
        wrap();
    }
    // Told even when the text is the same as before.
    if (_listener) _listener(*this);
}

void Label::wrap() {
    const int width = _picture.width() - 2 * _side;
    if (_whole.empty()) {
        _lines = _font.wrap(_text, width);
    } else {
        // The whole's lines, cut off where the text ends.
        _lines.clear();
        std::size_t start = 0;
        for (const std::string_view line : _font.wrap(_whole, width)) {
            if (start >= _text.size()) break;
            _lines.push_back(std::string_view(_text).substr(start, line.size()));
            // Counts on the wrapped lines joining up to the whole without gaps: with lines of 10
            // and 8 characters, a text of 13 fills 10 and 3.
            start += line.size();
        }
    }
    _width = 0;
    for (const std::string_view line : _lines) _width = std::max(_width, _font.width(line));
    _paintedColour.reset();
}

void Label::setSideMargin(int pixels) {
    if (pixels == _side) return;
    _side = pixels;
    wrap();
}

void Label::setGlowReach(int pixels) {
    _glowReach = std::max(1, pixels);
    _paintedColour.reset();
}

void Label::setColor(Rgb colour) {
    _style.text = colour;
}

void Label::paint() {
    std::vector<Point> ink;
    int y = MARGIN;
    for (const std::string_view line : _lines) {
        const std::vector<Point> points = _font.ink(line, {_side, y});
        ink.insert(ink.end(), points.begin(), points.end());
        y += _font.pitch();
    }
    _picture.fill(0);
    const Pixel glow = withAlpha(_style.glow, static_cast<unsigned>(_style.glowOpacity * 255));
    const int reach = _glowReach;
    for (const Point point : ink) {
        // A square, with its corners left out past the nearest ring, so that the plate's ends are round.
        _picture.fill({point.x - 1, point.y - reach, 3, 2 * reach + 1}, glow);
        _picture.fill({point.x - reach, point.y - 1, 2 * reach + 1, 3}, glow);
        if (reach > 1) _picture.fill({point.x - reach + 1, point.y - reach + 1, 2 * reach - 1, 2 * reach - 1}, glow);
    }
    // A second pass, so that the glow of one pixel does not cover its neighbours' ink.
    for (const Point point : ink) _picture.fill({point.x, point.y, 1, 1}, opaque(_style.text));
    _paintedColour = _style.text;
}

void Label::render(Bitmap& target, Point at) {
    if (_time > 0 && _alpha < 1) {
        // From clear to full takes about 20 calls, and the hold is counted down after that.
        _alpha += FADE_STEP;
    } else if (_time > 0) {
        --_time;
    } else if (_alpha > 0) {
        _alpha -= FADE_STEP;
    }
    if (_alpha <= 0) return;
    if (_paintedColour != _style.text) paint();
    const int spill = _glowReach - 1;  // a wide glow may reach past the usual margin
    const Rect written{
        0, 0, std::min(_picture.width(), _width + 2 * _side + spill),
        std::min(_picture.height(), static_cast<int>(_lines.size()) * _font.pitch() + 2 * MARGIN + spill)};
    target.blend(_picture, written, at, _alpha);
}

}  // namespace gh
