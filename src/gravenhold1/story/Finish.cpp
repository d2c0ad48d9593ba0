#include "gravenhold1/Locations.h"
#include "shell/kinds/MenuButton.h"

namespace gh::gravenhold1 {
namespace {

class LocationFinish : public Screen {
public:
    explicit LocationFinish(Game& episode)
        : Screen(episode, {.name = "Finish",
                           .picture = "finish"_pic,
                           .lightType = 2,
                           .ambientLight = 0.75,
                           .inventoryEnabled = false}) {
        add<MenuButton>({.name = "ElementFinishYes", .sheet = "yes"_pic, .hitMap = "yesHM"_hit, .effect = [this] {
                             waitForDusk();
                         }});
        add<MenuButton>({.name = "ElementFinishNo", .sheet = "no"_pic, .hitMap = "noHM"_hit, .effect = [this] {
                             game.setNextLocation(data().returnLocation);
                         }});
    }

private:
    void waitForDusk() {
        game.goThroughBlack("Moon", Pace::Slow);
        game.play("soundTransformation"_snd);
    }
};

}  // namespace

LocationPtr makeFinish(Game& game) {
    return std::make_unique<LocationFinish>(game);
}

}  // namespace gh::gravenhold1
