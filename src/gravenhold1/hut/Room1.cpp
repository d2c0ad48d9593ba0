#include "gravenhold1/Locations.h"

namespace gh::gravenhold1 {

LocationPtr makeRoom1(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Room1", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold1
