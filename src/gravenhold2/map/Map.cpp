#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeMap(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Map", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
