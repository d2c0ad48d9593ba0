#include "gravenhold1/Locations.h"

namespace gh::gravenhold1 {

LocationPtr makeJournal(Game& game) {
    return std::make_unique<Screen>(game, Screen::Setup{.name = "Journal", .picture = "black"_pic});  // TODO: build
}

}  // namespace gh::gravenhold1
