/*
 * Holds what the hut's locations share: ways that refuse a bound player, a short pause for clicks,
 * and the sounds of the hearth, all but the pause steered by the record.
 */
#include "gravenhold1/hut/Hut.h"

namespace gh::gravenhold1 {

HutWaypoint::HutWaypoint(Location& location, const Setup& setup)
    : Way(location,
          {.name = setup.name,
           .hitMap = setup.hitMap,
           .target = setup.target,
           .walkSound = setup.walkSound,
           .when = setup.when,
           .refusal = [&game = static_cast<Game&>(location.gameReference)] { return restraint(game.gameData()); }}) {
    rotating = setup.turn;
    // A turn overrides a hit map given in the setup.
    if (rotating != Turn::None) setHitMap(rotating == Turn::Left ? "left"_hit : "right"_hit);
}

std::string_view restraint(const GameData& data) {
    // If both flags are set, the rope's text wins.
    if (data.ropeUsed) return "I can't move... I'm tied...";
    return data.chainUsed ? "I can't move... I'm chained..." : "";
}

void rest(GameElement& element) {
    element.active = false;
    // The element must outlive the half second, and it ends up active whatever it was before.
    element.locationReference.delayedCall(0.5, [&element] { element.active = true; });
}

void playFireSounds(Screen& location, double fire, double boiling) {
    if (!location.data().tinderboxUsed) return;
    location.playLooped("soundFire"_snd, fire);
    if (boiling > 0 && !location.data().potionTaken) location.playLooped("soundBoiling"_snd, boiling);
}

}  // namespace gh::gravenhold1
