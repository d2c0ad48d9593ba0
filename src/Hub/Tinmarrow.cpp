/*
 * Builds the splash the hub starts on; it names the menu music and "Quorrel" next.
 */
#include "Hub/Locations.h"
#include "menus/Splash.h"

namespace gh::hub {

LocationPtr makeTinmarrow(Game& game) {
    return std::make_unique<Splash>(
        game,
        Splash::Setup{.name = "Tinmarrow", .picture = "tinmarrow"_pic, .music = "music_menu"_snd, .next = "Quorrel"});
}

}  // namespace gh::hub
