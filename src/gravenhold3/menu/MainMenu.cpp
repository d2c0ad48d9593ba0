// The title screen: the ship adrift, seen through a bad signal.

#include "gravenhold3/Locations.h"
#include "gravenhold3/Start.h"
#include "gravenhold3/kinds/Stars.h"
#include "gravenhold3/menu/Signal.h"
#include "menus/TitleScreen.h"

namespace gh::gravenhold3 {
namespace {

class MainMenu : public TitleScreen {
public:
    // Both menu actions hold the game by reference, so it has to outlive this screen.
    explicit MainMenu(Game& game)
        : TitleScreen(game, {.music = "music_menu"_snd,
                             .startNewGame = [&game] { startNewGame(game); },
                             .continueGame = [&game] { continueGame(game); }}) {
        add<Stars>();
        addTitle();
    }

    void init() override {
        TitleScreen::init();
        // Comes after the base class's init(), so the jitter set here is what remains, whatever
        // that call does to it.
        tuneIn(*this);
    }
};

}  // namespace

LocationPtr makeMainMenu(Game& game) {
    return std::make_unique<MainMenu>(game);
}

}  // namespace gh::gravenhold3
