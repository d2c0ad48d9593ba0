#pragma once

#include "shell/kinds/HotSpot.h"

namespace gh::gravenhold3 {

/// An endless stock of one of the mixer's ingredients, of which the player carries one portion at most.
class Supply : public HotSpot {
public:
    struct Setup {
        std::string name;
        HitMapName hitMap;
        std::string caption;
        InventoryItem* item = nullptr;
        Flag held;
        SoundName sound = "glass"_snd;
        std::string text;
        std::string refusal;  ///< Said while a portion is held.
        Condition when;
    };

    Supply(Location& location, Setup setup)
        : HotSpot(location, {.name = setup.name, .hitMap = setup.hitMap, .caption = setup.caption, .when = setup.when}),
          _stock(std::move(setup)) {}

private:
    void use(Point at) override {
        bool& held = _stock.held.in(gameReference.gameData());
        if (held) {
            say(_stock.refusal);
            return;
        }
        held = true;
        gameReference.play(_stock.sound);
        gameReference.inventory.addItem(*_stock.item, at);
        say(_stock.text);
        coolDown(*this, 1);
    }

    Setup _stock;
};

}  // namespace gh::gravenhold3
