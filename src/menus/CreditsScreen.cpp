#include "menus/CreditsScreen.h"

namespace gh {

CreditsScreen::CreditsScreen(Game& game, PictureName picture)
    : Location(game, {.name = "Credits", .picture = picture, .inventoryEnabled = false}) {}

CreditsContinue::CreditsContinue(Location& location, Setup setup)
    : MenuButton(location, {.name = "ElementCreditsContinue",
                            .sheet = setup.sheet,
                            .hitMap = setup.hitMap,
                            .at = setup.at,
                            .frameSize = setup.frameSize,
                            .effect = [&game = location.gameReference, savesPrefs = setup.savesPrefs] {
                                if (savesPrefs) game.savePrefs();
                                game.setNextLocation("MainMenu");
                            }}) {}

}  // namespace gh
