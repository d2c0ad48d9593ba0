#pragma once

#include "gravenhold1/Locations.h"

// What the walls of the hut, the yard, the cellar and the journal share.
namespace gh::gravenhold1 {

/// A way that a tied or chained player cannot take.
class HutWaypoint : public Way {
public:
    struct Setup {
        std::string name;
        Turn turn = Turn::None;  ///< A turn to the next wall lies along the scene's edge and needs no hit map.
        HitMapName hitMap;
        std::string target;
        int walkSound = 1;
        Condition when;
    };

    HutWaypoint(Location& location, const Setup& setup);
};

/// Why the player cannot move, or an empty text.
std::string_view restraint(const GameData& data);

/// Makes an element ignore clicks for half a second, so that a double click counts once.
void rest(GameElement& element);

/// Starts the fire and, until the potion is drawn, the boiling pot, as loud as they are heard from this location.
void playFireSounds(Screen& location, double fire, double boiling = 0);

}  // namespace gh::gravenhold1
