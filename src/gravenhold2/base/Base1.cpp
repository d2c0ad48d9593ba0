#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeBase1(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Base1", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
