#pragma once

#include "shell/kinds/HotSpot.h"

namespace gh::gravenhold3 {

/// A row on a console's page: it beeps, acts, and has the whole room follow.
class ConsoleOption : public HotSpot {
public:
    struct Setup {
        std::string name;
        HitMapName hitMap;
        SoundName sound = "computer_click2"_snd;
        Condition when;  ///< The page that is shown has this row.
        Callback effect;
    };

    ConsoleOption(Location& location, Setup setup)
        : HotSpot(location, {.name = std::move(setup.name), .hitMap = setup.hitMap, .when = std::move(setup.when)}),
          _sound(setup.sound),
          _effect(std::move(setup.effect)) {}

private:
    void use(Point /*at*/) override {
        gameReference.play(_sound);
        _effect();
        locationReference.updateElements();
    }

    SoundName _sound;
    Callback _effect;
};

}  // namespace gh::gravenhold3
