#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// Takes the held mixture or blood sample and hands the flask back.
class Drain : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        HitMapName hitMap;
        std::string caption = "A sink";
        std::string text;  ///< Said when there is nothing to pour.
        Condition when;
    };

    Drain(Location& location, const Setup& setup)
        : ElementOf(location,
                    {.name = setup.name, .hitMap = setup.hitMap, .caption = setup.caption, .when = setup.when}),
          _text(setup.text) {}

private:
    void use(Point at) override {
        if (game.holding("flaskFull")) {
            game.pourMixture(at);
            say("I've disposed of the mixture.");
        } else if (game.holding("blood")) {
            game.play("water"_snd);
            game.useUpHeldItem();
            game.inventory.addItem(game.itemFlask, at);
            data().bloodTaken = false;
            say("I've disposed of the blood sample.");
        } else {
            return say(_text);
        }
        if (!_text.empty()) coolDown(*this, 1);  // or the rest of the press would talk over that line
    }

    std::string _text;
};

}  // namespace gh::gravenhold3
