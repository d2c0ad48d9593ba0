/*
 * Shows the intro picture with the inventory off and offers a single way onward, to Room1; the
 * screen adds no behaviour of its own beyond what it hands to Screen and Way.
 */
#include "gravenhold1/Locations.h"

namespace gh::gravenhold1 {
namespace {

class LocationIntro : public Screen {
public:
    explicit LocationIntro(Game& episode)
        : Screen(episode, {.name = "Intro",
                           .picture = "intro"_pic,
                           .lightType = 2,
                           .ambientLight = 0.75,
                           .inventoryEnabled = false}) {
        add<Way>({.name = "ElementIntroClick", .hitMap = "black"_hit, .target = "Room1"});
    }
};

}  // namespace

LocationPtr makeIntro(Game& game) {
    return std::make_unique<LocationIntro>(game);
}

}  // namespace gh::gravenhold1
