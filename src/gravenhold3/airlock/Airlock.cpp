#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeAirlock(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Airlock", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
