#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// A console: a thing in the room while it is off, a glowing page over the room while it is on. Its rows are
/// `ConsoleOption`s.
class ConsoleScreen : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
        std::string caption;
        Condition when;                        ///< No console of the room is on.
        std::function<int()> frame;            ///< The frame of the page that is to be shown.
        std::function<void(Point at)> effect;  ///< The press.
    };

    ConsoleScreen(Location& location, const Setup& setup)
        : ElementOf(location, {.name = setup.name,
                               .hitMap = setup.hitMap,
                               .caption = setup.caption,
                               .when = setup.when,
                               .effect = setup.effect}),
          _frame(setup.frame) {
        setSheet(setup.sheet, {{"page", 0, 0, 5}});
        beforeLight = true;
    }

    void update() override {
        HotSpot::update();
        AnimationSequence& page = framesSet->sequences.front();
        page.startFrame = page.endFrame = _frame();
        show(page.name);
    }

private:
    std::function<int()> _frame;
};

}  // namespace gh::gravenhold3
