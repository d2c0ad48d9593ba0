#pragma once

#include "shell/kinds/Scenery.h"

namespace gh::gravenhold3 {

/// The starfield, creeping by behind a room's windows.
class Stars : public GameElement {
public:
    explicit Stars(Location& location) : GameElement(location, "Stars") {
        behindParticles = true;
        setSheet("space"_pic, {{"idle", 0, 0, 4, End::Loop, [this] { scroll(); }}}, STRIP);
    }

    void update() override { bitmapY = 0; }

private:
    static constexpr Size STRIP{720, 180};

    /// The strip's last third repeats its first.
    void scroll() {
        if (--bitmapX < SCENE_SIZE.width - STRIP.width) bitmapX = bitmapY = 0;
    }
};

/// The room's picture once more, over the stars, which then show only through its windows.
class Backdrop : public Scenery {
public:
    Backdrop(Location& location, std::string name, PictureName picture)
        : Scenery(location, {.name = std::move(name), .sheet = picture, .frameTime = 5, .behindParticles = true}) {}

    void update() override { bitmapY = 0; }
};

}  // namespace gh::gravenhold3
