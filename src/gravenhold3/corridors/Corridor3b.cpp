#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeCorridor3b(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Corridor3b", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
