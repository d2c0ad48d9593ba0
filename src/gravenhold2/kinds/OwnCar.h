#pragma once

#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// Once fuelled, the car stands wherever the player arrives, and a press on it drives back to the map.
class OwnCar : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
    };

    OwnCar(Location& location, Setup setup)
        : ElementOf(location, {.name = std::move(setup.name), .hitMap = setup.hitMap, .caption = "My car"}) {
        setSheet(setup.sheet, {{"present", 0}, {"hidden", 1}});
    }

    void update() override {
        show(data().gotCar ? "present" : "hidden");
        active = data().gotCar && !data().ending;
    }

private:
    void use(Point /*at*/) override {
        game.setNextLocation("Map");
        game.playWalkSound(walk::CarStart);
    }
};

/// A site's way out to the map: on foot, or by car once there is one.
class WayToMap : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        HitMapName hitMap;
        walk::Sound footsteps = walk::Gravel;
    };

    WayToMap(Location& location, Setup setup)
        : ElementOf(location, {.name = std::move(setup.name), .hitMap = setup.hitMap}), _footsteps(setup.footsteps) {}

private:
    void use(Point /*at*/) override {
        game.setNextLocation("Map");
        game.playWalkSound(data().gotCar ? walk::CarStart : _footsteps);
    }

    walk::Sound _footsteps;
};

}  // namespace gh::gravenhold2
