#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeRetrospect3(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Retrospect3", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
