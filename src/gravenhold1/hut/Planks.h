#pragma once

#include "gravenhold1/Locations.h"

namespace gh::gravenhold1 {

/// The table's planks against the door or the window. While they lie loose they can be nailed on or taken back.
class Planks : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
        bool GameData::*placed = nullptr;
        bool GameData::*nailed = nullptr;
        Callback onTakenBack;
    };

    Planks(Location& location, Setup setup);

    /// Moves the planks from the bar to the opening.
    void lay();
    void update() override;

private:
    void use(Point at) override;

    Setup _planks;
};

}  // namespace gh::gravenhold1
