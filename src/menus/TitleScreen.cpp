/*
 * Sets up the main menu with its five buttons and starts its music. Starting and continuing a game
 * are left to callbacks from the episode, while the other buttons act on the game directly. A
 * derived class calls addTitle() once its decoration is in place, and init() then prepares sound
 * and elements for showing the screen.
 */
#include "menus/TitleScreen.h"

#include "shell/kinds/MenuButton.h"
#include "shell/kinds/Scenery.h"

namespace gh {

// Other screens lead here by the name "MainMenu", and the options screen compares against it, so
// it must stay the same in all of them.
TitleScreen::TitleScreen(Game& game, Setup setup)
    : Location(game, {.name = "MainMenu", .picture = "mainmenu"_pic, .inventoryEnabled = false}), _music(setup.music) {
    add<MenuButton>({.name = "NewGame",
                     .sheet = "mainmenu_newgame"_pic,
                     .hitMap = "mainmenu_newgame_HM"_hit,
                     .effect = std::move(setup.startNewGame)});
    // The condition is a callback, so whether the game can be continued is asked afresh and not
    // settled when the menu is built.
    add<MenuButton>({.name = "Continue",
                     .sheet = "mainmenu_continue"_pic,
                     .hitMap = "mainmenu_continue_HM"_hit,
                     .when = [&game] { return game.canContinue(); },
                     .effect = std::move(setup.continueGame)});
    add<MenuButton>(
        {.name = "Options", .sheet = "mainmenu_options"_pic, .hitMap = "mainmenu_options_HM"_hit, .effect = [&game] {
             game.visit("Options");
         }});
    add<MenuButton>(
        {.name = "Credits", .sheet = "mainmenu_credits"_pic, .hitMap = "mainmenu_credits_HM"_hit, .effect = [&game] {
             game.setNextLocation("Credits");
         }});
    add<MenuButton>({.name = "Quit", .sheet = "mainmenu_quit"_pic, .hitMap = "mainmenu_quit_HM"_hit, .effect = [&game] {
                         game.clickResult = ClickResult::Leave;
                     }});
}

// Kept out of the constructor because elements are added in order and the episode's decoration has
// to come between the buttons and the title.
void TitleScreen::addTitle() {
    add<Scenery>({.name = "Title", .sheet = "title"_pic, .frameTime = 5, .behindParticles = true});
}

void TitleScreen::init() {
    gameReference.panic();
    gameReference.setLoopedSound();
    // The music name is kept in a member because the constructor's setup no longer exists by now.
    gameReference.changeMusic(_music, 1);
    updateElements();
}

}  // namespace gh
