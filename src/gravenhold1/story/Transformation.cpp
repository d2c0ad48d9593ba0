#include "gravenhold1/Locations.h"

namespace gh::gravenhold1 {

LocationPtr makeTransformation(Game& game) {
    return std::make_unique<Location>(
        game, Location::Setup{.name = "Transformation", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold1
