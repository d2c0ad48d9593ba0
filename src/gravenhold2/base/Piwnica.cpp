#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makePiwnica(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Piwnica", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
