#include "gravenhold1/Locations.h"

namespace gh::gravenhold1 {

LocationPtr makeResults2(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Results2", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold1
