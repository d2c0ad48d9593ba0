#include <utility>

#include "gravenhold2/night/StoryScreen.h"

namespace gh::gravenhold2 {
namespace {

class GameOverExit : public Own<> {
public:
    explicit GameOverExit(Location& location) : Own<>(location, "GameOverExit") {
        setHitMap("black"_hit);
        active = autoAction = true;
    }

    void action(Point /*at*/, bool press) override {
        const bool wasPressed = std::exchange(_press, press);
        if (press && !wasPressed) game.setNextLocation("MainMenu");
    }

private:
    bool _press = false;
};

class GameOver : public StoryScreen {
public:
    explicit GameOver(Game& owner) : StoryScreen(owner, "GameOver", "gameover"_pic, "music_ambient"_snd) {
        _exit = &add<GameOverExit>();
    }

    void init() override {
        StoryScreen::init();
        data().ending = true;
        // Someone who has been clicking through the night should still get to see how it ends.
        _exit->active = false;
        delayedCall(1, [this] { _exit->active = true; });
    }

private:
    GameOverExit* _exit = nullptr;
};

}  // namespace

LocationPtr makeGameOver(Game& game) {
    return std::make_unique<GameOver>(game);
}

}  // namespace gh::gravenhold2
