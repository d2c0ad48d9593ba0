#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// A cupboard that opens at a click and stays open. Its sheet shows it open in frame 0 and closed in frame 1.
class Locker : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
        Flag open;
        double pause = 0;  ///< Seconds for which its door closes input.
    };

    Locker(Location& location, const Setup& setup)
        : ElementOf(location, {.name = setup.name, .hitMap = setup.hitMap}), _open(setup.open), _pause(setup.pause) {
        setSheet(setup.sheet, {{"closed", 1, 1, 5}, {"open", 0, 0, 5}});
    }

    void update() override {
        active = !_open.in(data());
        show(active ? "closed" : "open");
    }

protected:
    void use(Point /*at*/) override {
        game.play("locker"_snd);
        _open.in(data()) = !_open.in(data());
        if (_pause > 0) game.lockInput(_pause);
        locationReference.updateElements();
    }

private:
    Flag _open;
    double _pause;
};

}  // namespace gh::gravenhold3
