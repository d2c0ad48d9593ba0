#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeGasstation2(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Gasstation2", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
