#include "shell/kinds/Narration.h"

namespace gh {

void scrollToNewest(Label& label, std::size_t headerLines) {
    constexpr std::size_t LINES_SHOWN = 14;
    const std::vector<std::string_view>& lines = label.lines();
    if (lines.size() <= LINES_SHOWN) return;

    const std::size_t firstKept = headerLines + lines.size() - LINES_SHOWN;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < headerLines || i >= firstKept) text += lines[i];
    }
    label.setText(text);
}

int StoryCounter::follow(int value, bool doneTyping) {
    if (_shown == value) {
        _equinox = true;
    } else if (doneTyping) {
        _equinox = false;
    }
    if (!_equinox) _shown += _shown < value ? 1 : -1;
    return _shown;
}

Narration::Narration(Location& location, std::string name) : GameElement(location, std::move(name)) {
    setHitMap("black"_hit);
    active = true;
}

void Narration::action(Point /*at*/, bool /*press*/) {
    if (_doneTyping) {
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
    gameReference.dialogLabel.type(typed);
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
