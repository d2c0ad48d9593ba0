#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeCorridor1(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Corridor1", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
