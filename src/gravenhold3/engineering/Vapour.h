#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// A layer of leaked coolant, which sways from side to side until the fans have cleared it.
class Vapour : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        std::string caption;
        int frameTime = 8;  ///< It moves a pixel each time that this runs out.
        int startX = 0;
        int leftmost = 0;
        int rightmost = 0;
        bool behindParticles = false;
    };

    Vapour(Location& location, const Setup& setup)
        : ElementOf(location, {.name = setup.name, .caption = setup.caption}), _layer(setup) {
        setSheet(setup.sheet, {{"idle", 0, 0, setup.frameTime, End::Loop, [this] { drift(); }}, {"hide", 2}}, STRIP);
        behindParticles = setup.behindParticles;
        active = false;
    }

    void update() override {
        show(data().fansRepaired ? "hide" : "idle");
        bitmapX = _layer.startX;
        _speed = 1;
    }

private:
    static constexpr Size STRIP{720, 180};

    void drift() {
        bitmapX += _speed;
        if (bitmapX <= _layer.leftmost || bitmapX >= _layer.rightmost) _speed = -_speed;
    }

    Setup _layer;
    int _speed = 1;
};

}  // namespace gh::gravenhold3
