#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeCorridor4(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Corridor4", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
