#pragma once

#include "gravenhold3/Locations.h"
#include "gravenhold3/kinds/Stars.h"

namespace gh::gravenhold3 {

/// A place outside the hull: no bar, no music, only the player's breath.
class Outside : public Screen {
public:
    Outside(Game& owner, std::string name)
        : Screen(owner, {.name = std::move(name),
                         .picture = "black"_pic,
                         .lightType = 1,
                         .ambientLight = 0.8,
                         .inventoryEnabled = false}) {
        add<Stars>();
    }

    void init() override {
        game.panic();
        game.changeMusic();
        game.setLoopedSound("suit_breathing"_snd, 0.5);
        updateElements();
    }
};

/// A weightless thing that floats off once it has been pushed.
class Drifter : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
        bool GameData::*pushed = nullptr;
        PointF heading;  ///< Pixels a step; a step is two ticks.
    };

    Drifter(Location& location, const Setup& setup)
        : Own<HotSpot>(location, {.name = setup.name, .hitMap = setup.hitMap}),
          _pushed(setup.pushed),
          _heading(setup.heading) {
        setSheet(setup.sheet, {{"idle", 0, 0, 1, End::Loop, [this] { drift(); }}});
    }

    void update() override {
        active = !pushed();
        if (active) bitmapX = bitmapY = 0;
    }

protected:
    static constexpr double FAR_OFF = 400;

    bool pushed() const { return data().*_pushed; }

private:
    static constexpr double HIGHEST = -100;

    void use(Point /*at*/) override {
        data().*_pushed = true;
        locationReference.updateElements();
    }

    /// What leaves to the left comes round again from the right; what leaves to the right is gone.
    void drift() {
        if (!pushed()) return;
        bitmapX += _heading.x;
        if (bitmapX < -FAR_OFF || bitmapX > FAR_OFF) bitmapX = FAR_OFF;
        bitmapY += _heading.y;
        if (bitmapY < HIGHEST) bitmapY = HIGHEST;
    }

    bool GameData::*_pushed;
    PointF _heading;
};

}  // namespace gh::gravenhold3
