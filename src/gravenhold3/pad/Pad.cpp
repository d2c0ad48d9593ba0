#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makePad(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Pad", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
