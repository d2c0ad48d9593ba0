#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeChurch2(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Church2", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
