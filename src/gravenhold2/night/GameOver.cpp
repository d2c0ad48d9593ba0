/*
 * Shows the game-over screen: the constructor adds the exit once and keeps a pointer to it, so
 * that each init() can hold it back again after setting the ending flag.
 */
#include "gravenhold2/night/StoryScreen.h"
#include "shell/kinds/GameOverExit.h"

namespace gh::gravenhold2 {
namespace {

class GameOver : public StoryScreen {
public:
    explicit GameOver(Game& episode) : StoryScreen(episode, "GameOver", "gameover"_pic, "music_ambient"_snd) {
        _exit = &add<GameOverExit>();
    }

    void init() override {
        StoryScreen::init();
        data().ending = true;
        _exit->holdBack();
    }

private:
    GameOverExit* _exit = nullptr;
};

}  // namespace

LocationPtr makeGameOver(Game& game) {
    return std::make_unique<GameOver>(game);
}

}  // namespace gh::gravenhold2
