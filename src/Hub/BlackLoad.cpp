#include "Hub/Locations.h"

namespace gh::hub {

LocationPtr makeBlackLoad(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "BlackLoad", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::hub
