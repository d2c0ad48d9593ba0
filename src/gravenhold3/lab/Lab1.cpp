#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeLab1(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Lab1", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
