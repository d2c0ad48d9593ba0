// The question before a day is abandoned. Neither answer stores anything, not even changed options.

#include "gravenhold1/Locations.h"
#include "shell/kinds/MenuButton.h"

namespace gh::gravenhold1 {
namespace {

class LocationQuit : public Screen {
public:
    explicit LocationQuit(Game& episode)
        : Screen(episode, {.name = "Quit",
                           .picture = "quit"_pic,
                           .lightType = 2,
                           .ambientLight = 0.75,
                           .inventoryEnabled = false}) {
        add<MenuButton>({.name = "ElementQuitYes", .sheet = "yes"_pic, .hitMap = "yesHM"_hit, .effect = [this] {
                             game.setNextLocation("MainMenu");
                         }});
        add<MenuButton>({.name = "ElementQuitNo", .sheet = "no"_pic, .hitMap = "noHM"_hit, .effect = [this] {
                             game.setNextLocation("Options");
                         }});
    }
};

}  // namespace

LocationPtr makeQuit(Game& game) {
    return std::make_unique<LocationQuit>(game);
}

}  // namespace gh::gravenhold1
