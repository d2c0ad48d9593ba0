#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeQuarters1(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Quarters1", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
