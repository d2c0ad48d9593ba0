#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

LocationPtr makeOutside0(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Outside0", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold2
