#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeEngineeringDoor2(Game& game) {
    return std::make_unique<Location>(
        game, Location::Setup{.name = "EngineeringDoor2", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
