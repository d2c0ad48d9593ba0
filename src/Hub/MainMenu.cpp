#include "Hub/Locations.h"

namespace gh::hub {

LocationPtr makeMainMenu(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "MainMenu", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::hub
