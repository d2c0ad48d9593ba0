#pragma once

#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// A loose bullet. All that are found share one item in the bar, which counts them.
class BulletFind : public Own<PickUp> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
        Flag taken;
        std::string caption = "A 9mm bullet...";
    };

    BulletFind(Location& location, Setup setup)
        : ElementOf(location, {.name = std::move(setup.name),
                               .sheet = setup.sheet,
                               .hitMap = setup.hitMap,
                               .caption = std::move(setup.caption),
                               .taken = setup.taken,
                               .sound = "shells"_snd}) {}

private:
    void give(Point from) override {
        if (data().bullets == 0) game.inventory.addItem(game.itemBullets, from);
        ++data().bullets;
    }
};

}  // namespace gh::gravenhold2
