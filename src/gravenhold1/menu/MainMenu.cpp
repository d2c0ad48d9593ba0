// The title screen: four buttons and the name, between two layers of cloud.

#include "gravenhold1/Clouds.h"
#include "gravenhold1/Locations.h"
#include "gravenhold1/Start.h"
#include "shell/kinds/MenuButton.h"
#include "shell/kinds/Scenery.h"

namespace gh::gravenhold1 {
namespace {

class LocationMainMenu : public Screen {
public:
    // The parameter is not called game because the lambdas below capture only this. A parameter of
    // that name would hide the member, and they would no longer compile.
    explicit LocationMainMenu(Game& episode)
        : Screen(episode, {.name = "MainMenu", .picture = "mainMenu"_pic, .inventoryEnabled = false}) {
        // Four runs of six make 24 clouds. They are added ahead of the buttons and the title, and
        // the six B clouds after them, so the order of these calls is what puts the menu between
        // the layers.
        for (int run = 0; run < 4; ++run) addClouds(*this, {CLOUD_1, CLOUD_2, CLOUD_3, CLOUD_4, CLOUD_5, CLOUD_6});
        addButton("ElementMainMenuNewGame", "mainMenuNewgame"_pic, "mainMenuNewgameHM"_hit,
                  [this] { startNewGame(game); });
        addButton("ElementMainMenuOptions", "mainMenuOptions"_pic, "mainMenuOptionsHM"_hit,
                  [this] { game.visit("Options"); });
        addButton("ElementMainMenuCredits", "mainMenuCredits"_pic, "mainMenuCreditsHM"_hit,
                  [this] { game.setNextLocation("Credits"); });
        addButton("ElementMainMenuQuit", "mainMenuQuit"_pic, "mainMenuQuitHM"_hit,
                  [this] { game.clickResult = ClickResult::Leave; });
        add<Scenery>({.name = "ElementMainMenuTitle", .sheet = "mainMenuTitle"_pic});
        addClouds(*this, {CLOUD_3B, CLOUD_4B, CLOUD_5B, CLOUD_6B, CLOUD_1B, CLOUD_2B});
    }

    void init() override {
        updateElements();
        game.changeMusic("musicSunset"_snd, 1);
    }

private:
    // The buttons share one position and frame size, so only the sheet and the hit map set them
    // apart. Name and effect are taken by value and moved on, which spares a second copy.
    void addButton(std::string buttonName, PictureName sheet, HitMapName hitMap, Callback effect) {
        add<MenuButton>({.name = std::move(buttonName),
                         .sheet = sheet,
                         .hitMap = hitMap,
                         .at = {40, 30},
                         .frameSize = {160, 120},
                         .effect = std::move(effect)});
    }
};

}  // namespace

LocationPtr makeMainMenu(Game& game) {
    return std::make_unique<LocationMainMenu>(game);
}

}  // namespace gh::gravenhold1
