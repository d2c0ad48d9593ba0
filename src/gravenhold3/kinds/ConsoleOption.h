#pragma once

#include "shell/kinds/HotSpot.h"

namespace gh::gravenhold3 {

/// A row on a console's page: it beeps, acts, and has the whole room follow.
class ConsoleOption : public HotSpot {
public:
    struct Setup {
        std::string name;
        HitMapName hitMap;
        SoundName sound = "computer_click2"_snd;  ///< None where the effect chooses.
        Condition when;                           ///< The page that is shown has this row.
        /// Gives the reason for doing nothing, or an empty text.
        std::function<std::string_view()> refusal;
        std::function<void(Point at)> effect;
    };

    ConsoleOption(Location& location, Setup setup)
        : HotSpot(location, {.name = setup.name, .hitMap = setup.hitMap, .when = setup.when}), _row(std::move(setup)) {}

private:
    void use(Point at) override {
        if (const std::string_view reason = _row.refusal ? _row.refusal() : ""; !reason.empty()) return say(reason);
        gameReference.play(_row.sound);
        _row.effect(at);
        // A row that leads out of the room leaves its page up under the curtain.
        if (!gameReference.changingLocations()) locationReference.updateElements();
    }

    Setup _row;
};

}  // namespace gh::gravenhold3
