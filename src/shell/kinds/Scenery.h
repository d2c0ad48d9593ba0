/*
 * Sets up an element that is only there to be drawn, entirely from its `Setup`. With `lastFrame`
 * left at 0 the "idle" run is the single frame 0; a value of 5 makes it run through frames 0 to 5.
 */
#pragma once

#include "shell/GameElement.h"

namespace gh {

/// A picture or an endless animation that takes no clicks.
class Scenery : public GameElement {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        int lastFrame = 0;
        int frameTime = 1;
        Point at;
        Size frameSize;
        bool behindParticles = false;
        bool beforeLight = false;
        bool beforeJitter = false;
    };

    // Only the name is moved out for the base, so the rest of `setup` is still whole in the body.
    Scenery(Location& location, Setup setup) : GameElement(location, std::move(setup.name)) {
        setSheet(setup.sheet, {{"idle", 0, setup.lastFrame, setup.frameTime}}, setup.frameSize);
        bitmapX = setup.at.x;
        bitmapY = setup.at.y;
        behindParticles = setup.behindParticles;
        beforeLight = setup.beforeLight;
        beforeJitter = setup.beforeJitter;
    }
};

}  // namespace gh
