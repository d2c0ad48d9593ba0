/*
 * Builds a credits location and the button that leaves it, either for the main menu or for the
 * return location that the game data holds at the moment of the click.
 */
#include "menus/CreditsScreen.h"

namespace gh {

CreditsScreen::CreditsScreen(Game& game, PictureName picture)
    : Location(game, {.name = "Credits", .picture = picture, .inventoryEnabled = false}) {}

// The effect outlives setup, so it copies the returns flag and keeps a reference to the game
// alone. Preferences are stored here only on the way to the return location.
CreditsContinue::CreditsContinue(Location& location, Setup setup)
    : MenuButton(location, {.name = "ElementCreditsContinue",
                            .sheet = setup.sheet,
                            .hitMap = setup.hitMap,
                            .at = setup.at,
                            .frameSize = setup.frameSize,
                            .effect = [&game = location.gameReference, returns = setup.returns] {
                                if (returns) {
                                    game.savePrefs();
                                    game.setNextLocation(game.gameData().returnLocation);
                                } else {
                                    game.setNextLocation("MainMenu");
                                }
                            }}) {}

}  // namespace gh
