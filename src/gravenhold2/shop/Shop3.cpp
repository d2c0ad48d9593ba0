#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeShop3(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Shop3", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
