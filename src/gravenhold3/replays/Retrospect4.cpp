#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeRetrospect4(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Retrospect4", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
