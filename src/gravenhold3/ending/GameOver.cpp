// No ending leads here, but saved games count on its place in the registry.

#include "gravenhold3/Locations.h"
#include "shell/kinds/GameOverExit.h"

namespace gh::gravenhold3 {
namespace {

class GameOver : public Screen {
public:
    explicit GameOver(Game& episode)
        : Screen(episode, {.name = "GameOver", .picture = "black"_pic, .inventoryEnabled = false}) {
        _exit = &add<GameOverExit>();
    }

    void init() override {
        game.panic();
        game.setLoopedSound();
        game.changeMusic("music_ambient"_snd, 1);
        data().ending = true;
        _exit->holdBack();
    }

private:
    GameOverExit* _exit;
};

}  // namespace

LocationPtr makeGameOver(Game& game) {
    return std::make_unique<GameOver>(game);
}

}  // namespace gh::gravenhold3
