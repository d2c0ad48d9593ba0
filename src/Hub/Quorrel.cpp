/*
 * Builds the second opening splash, which names the main menu as its successor.
 */
#include "Hub/Locations.h"
#include "menus/Splash.h"

namespace gh::hub {

LocationPtr makeQuorrel(Game& game) {
    return std::make_unique<Splash>(game,
                                    Splash::Setup{.name = "Quorrel", .picture = "quorrel"_pic, .next = "MainMenu"});
}

}  // namespace gh::hub
