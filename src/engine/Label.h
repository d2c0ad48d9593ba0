#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace gh {

class Font;

struct LabelStyle {
    Rgb text = 0xEEEEEE;
    Rgb glow = 0x111111;
    double glowOpacity = 1;
};

/// A block of outlined text that fades in over 20 ticks, holds, and fades out again.
class Label {
public:
    static constexpr int DEFAULT_HOLD = 30;
    using Listener = std::function<void(const Label&)>;

    /// The listener hears of every text that the label is given.
    Label(Size size, const Font& font, LabelStyle style = {}, Listener listener = {});

    /// Replaces the text at the present opacity and holds it for `hold` ticks after it has faded in. A text that is
    /// being typed out may name the whole it will become: it is then broken into lines where the whole will be, so that
    /// a half-typed word does not start at the end of one line and jump to the next.
    void type(std::string_view text, int hold = DEFAULT_HOLD, std::string_view whole = {});
    /// Advances the fade by one step and draws the box with its corner at `at`. Call it once a tick.
    void render(Bitmap& target, Point at);

    const std::string& text() const { return _text; }
    /// Replaces the text and leaves the fade as it is.
    void setText(std::string_view text, std::string_view whole = {});
    /// The whole that the text is the start of, or the text itself.
    std::string_view whole() const { return _whole.empty() ? std::string_view(_text) : std::string_view(_whole); }
    /// The wrapped lines, each with its line break; valid until the text changes.
    const std::vector<std::string_view>& lines() const { return _lines; }
    /// The width to centre the label by: its widest line, and whatever the side margin adds to the usual one.
    int getWidth() const { return _width + 2 * (_side - MARGIN); }
    /// Keeps the text this far from the left and right edges of the box, so that it wraps sooner.
    void setSideMargin(int pixels);
    /// How far the dark glow reaches round the letters: 1 edges them, 2 lays a solid dark plate under a word,
    /// which keeps it readable over a bright fill.
    void setGlowReach(int pixels);
    void setColor(Rgb colour);
    int time() const { return _time; }

    /// Kept for the owner, who draws the label centred on `x` with its top at `y`.
    Point position;

    static constexpr int MARGIN = 2;  ///< Around the text, inside the box.

    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

private:
    void wrap();
    void paint();

    const Font& _font;
    LabelStyle _style;
    Listener _listener;
    std::string _text;
    std::string _whole;  ///< Empty, or what the text will become once typed out.
    std::vector<std::string_view> _lines;
    int _width = 0;
    int _side = MARGIN;
    int _glowReach = 1;
    int _time = 0;
    double _alpha = 0;
    Bitmap _picture;
    std::optional<Rgb> _paintedColour;  ///< None while the picture shows an older text.
};

}  // namespace gh
