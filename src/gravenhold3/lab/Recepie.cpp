#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeRecepie(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Recepie", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
