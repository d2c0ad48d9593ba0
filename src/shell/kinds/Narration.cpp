/*
 * Types a story out by one character per draw and trims a label that has grown too long. `_typed`
 * counts the characters shown of `_story`, and `_doneTyping` decides whether a click completes the
 * paragraph or asks for the next.
 */
#include "shell/kinds/Narration.h"

namespace gh {

void scrollToNewest(Label& label, std::size_t headerLines) {
    constexpr std::size_t LINES_SHOWN = 14;
    const std::vector<std::string_view>& lines = label.lines();
    if (lines.size() <= LINES_SHOWN) return;

    const std::size_t firstKept = headerLines + lines.size() - LINES_SHOWN;
    std::size_t cutFrom = 0;
    std::size_t cutTo = 0;
    for (std::size_t i = 0; i < firstKept; ++i) {
        (i < headerLines ? cutFrom : cutTo) += lines[i].size();
    }
    cutTo += cutFrom;
    // The same lines go from the whole, so that the rest of a half-typed text still breaks where it will.
    const auto cut = [&](std::string_view from) {
        return std::string(from.substr(0, cutFrom)) + std::string(from.substr(cutTo));
    };
    const std::string whole = cut(label.whole());
    label.setText(cut(label.text()), whole);
}

int StoryCounter::follow(int value, bool doneTyping) {
    if (_shown == value) {
        _equinox = true;
    } else if (doneTyping) {
        _equinox = false;
    }
    // With 3 shown and a new value of 5, it stays at 3 while typing lasts, then gives 4 and 5.
    // Equality has set `_equinox` above, so no step is taken from a number that is already right.
    if (!_equinox) _shown += _shown < value ? 1 : -1;
    return _shown;
}

Narration::Narration(Location& location, std::string name) : GameElement(location, std::move(name)) {
    setHitMap("black"_hit);
    active = true;
}

void Narration::action(Point /*at*/, bool /*press*/) {
    if (_doneTyping) {
        // Cleared before the call, so the new paragraph counts as untyped at once. If nothing is
        // added, the next `loop` sets it again.
        _doneTyping = false;
        nextParagraph();
    } else {
        _typed = _story.size();
        _doneTyping = true;
    }
}

void Narration::update() {
    _story.clear();
    _typed = 0;
    _doneTyping = true;
}

void Narration::draw(Bitmap& target) {
    GameElement::draw(target);
    if (_running) loop();
}

void Narration::present(const std::string& typed) {
    gameReference.dialogLabel.type(typed, Label::DEFAULT_HOLD, story());
}

void Narration::startTyping() {
    _running = true;
    active = true;
}

void Narration::stopTyping() {
    _running = false;
    // Without a hold the prompt fades with the curtain, instead of lingering over the next screen.
    say(gameReference.mainLabel.text(), 0);
}

void Narration::loop() {
    // The prompt comes one tick after the last character, as that tick still takes this branch.
    if (_typed < _story.size()) {
        ++_typed;
        say(" ");
    } else {
        _doneTyping = true;
        say("[Click to continue]");
    }
    present(_story.substr(0, _typed));
}

}  // namespace gh
