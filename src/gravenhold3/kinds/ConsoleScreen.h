#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// A console: a thing in the room while it is off, a glowing page over the room while it is on. An empty hand wakes
/// it. Its rows are `ConsoleOption`s, and must lie clear of its own hit map, or letting go would choose one.
class ConsoleScreen : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
        std::string caption;
        Condition when;              ///< No console of the room is on.
        std::function<int()> frame;  ///< The frame of the page that is to be shown.
        SoundName sound = "computer_click2"_snd;
        double pause = 0;   ///< Seconds for which waking it closes input.
        Callback wake;      ///< Turns to the first page.
        Callback withItem;  ///< A press with something in hand, if that does anything.
    };

    ConsoleScreen(Location& location, Setup setup)
        : ElementOf(location,
                    {.name = setup.name, .hitMap = setup.hitMap, .caption = setup.caption, .when = setup.when}),
          _console(std::move(setup)) {
        setSheet(_console.sheet, {{"page", 0, 0, 5}});
        beforeLight = true;
    }

    void update() override {
        HotSpot::update();
        AnimationSequence& page = framesSet->sequences.front();
        page.startFrame = page.endFrame = _console.frame();
        show(page.name);
    }

protected:
    void use(Point /*at*/) override {
        if (game.selectedItem.empty()) {
            game.play(_console.sound);
            _console.wake();
            locationReference.updateElements();
            if (_console.pause > 0) game.lockInput(_console.pause);
        } else if (_console.withItem) {
            _console.withItem();
        }
    }

private:
    Setup _console;
};

}  // namespace gh::gravenhold3
