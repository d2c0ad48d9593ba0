#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// One of the doctor's recorders. A click copies its entry to the pad and opens it there.
class CrewLog : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
        PadPage page = PadPage::Log1;
        Condition when;
    };

    CrewLog(Location& location, Setup setup)
        : ElementOf(location, {.name = setup.name, .hitMap = setup.hitMap}), _log(std::move(setup)) {
        setSheet(_log.sheet, {{"present", 0, 0, 5}, {"taken", 1, 1, 5}});
        behindParticles = true;
    }

    void update() override {
        const bool present = !data().downloaded(_log.page);
        show(present ? "present" : "taken");
        active = present && (!_log.when || _log.when());
    }

private:
    void use(Point /*at*/) override {
        game.play("pyk"_snd);
        active = false;
        game.downloadLog(_log.page);
    }

    Setup _log;
};

}  // namespace gh::gravenhold3
