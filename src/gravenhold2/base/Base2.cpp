#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeBase2(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Base2", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
