#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

LocationPtr makeEngineering3(Game& game) {
    return std::make_unique<Location>(game,
                                      Location::Setup{.name = "Engineering3", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold3
