// The title screen: the road at the end of the day, and a dead tree in the wind.

#include "gravenhold2/Locations.h"
#include "gravenhold2/Start.h"
#include "menus/TitleScreen.h"
#include "platform/Random.h"
#include "shell/Host.h"

namespace gh::gravenhold2 {
namespace {

/// The tree sways through one gust, then stands still until chance sends the next.
class Drzewo : public GameElement {
public:
    explicit Drzewo(Location& location) : GameElement(location, "Drzewo") {
        behindParticles = true;
        setSheet("drzewo"_pic, {{"idle", 0, 9, 5, End::Loop, [this] { show("losuj"); }},
                                {"losuj", 0, 0, 5, End::Loop, [this] { awaitGust(); }}});
    }

    void update() override { show("idle"); }

private:
    void awaitGust() {
        if (gameReference.host.noise().real() > 0.8) show("idle");
    }
};

class MainMenu : public TitleScreen {
public:
    explicit MainMenu(Game& game)
        : TitleScreen(game, {.music = "music_ambient"_snd,
                             .startNewGame = [&game] { startNewGame(game); },
                             .continueGame = [&game] { continueGame(game); }}) {
        add<Drzewo>();
        addTitle();
    }
};

}  // namespace

LocationPtr makeMainMenu(Game& game) {
    return std::make_unique<MainMenu>(game);
}

}  // namespace gh::gravenhold2
