#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeOutside1(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Outside1", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
