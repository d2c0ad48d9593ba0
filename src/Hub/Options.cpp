#include "Hub/Locations.h"

namespace gh::hub {

LocationPtr makeOptions(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Options", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::hub
