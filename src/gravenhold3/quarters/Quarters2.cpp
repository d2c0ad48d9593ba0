#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeQuarters2(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Quarters2", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
