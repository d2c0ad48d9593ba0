#include "Hub/Locations.h"

namespace gh::hub {

LocationPtr makeTinmarrow(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Tinmarrow", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::hub
