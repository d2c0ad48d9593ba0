#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeMainMenu(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "MainMenu", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
