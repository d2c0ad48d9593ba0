#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeShop2(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Shop2", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
