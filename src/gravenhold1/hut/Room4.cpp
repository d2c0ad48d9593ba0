#include "gravenhold1/Locations.h"

namespace gh::gravenhold1 {

LocationPtr makeRoom4(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Room4", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold1
