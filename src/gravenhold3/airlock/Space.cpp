#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeSpace(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Space", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
