#include "Hub/Locations.h"

namespace gh::hub {

LocationPtr makeCredits(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Credits", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::hub
