#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeTinmarrow(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Tinmarrow", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
