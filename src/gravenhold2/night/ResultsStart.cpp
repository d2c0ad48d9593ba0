/*
 * Opens the night: the sun sets over the main menu's picture, and after two seconds ResultText
 * tells the attack from its first step. Setting the ending flag on entry is what turns the shared
 * game data from day to night.
 */
#include "gravenhold2/night/ResultText.h"
#include "gravenhold2/night/StoryScreen.h"

namespace gh::gravenhold2 {
namespace {

/// The sun goes down once on each entry, and stays down.
class Dusk : public Own<> {
public:
    explicit Dusk(Location& location) : Own<>(location, "Dusk") {
        setSheet("results_dusk"_pic, {{"idle", 0, 0, 5}, {"dusk", 0, 14, 8, End::Hold}});
        behindParticles = true;
    }

    void update() override { show("dusk"); }
};

class ResultsStart : public StoryScreen {
public:
    explicit ResultsStart(Game& episode) : StoryScreen(episode, "ResultsStart", "mainmenu"_pic, "music_finale"_snd) {
        add<Dusk>();
        _text = &add<ResultText>();
    }

    void init() override {
        StoryScreen::init();
        data().ending = true;
        // Sunset is also the step that makes the displayed count of undead climb from zero.
        _text->beginAfter(2, step::Sunset);
    }

private:
    ResultText* _text = nullptr;
};

}  // namespace

LocationPtr makeResultsStart(Game& game) {
    return std::make_unique<ResultsStart>(game);
}

}  // namespace gh::gravenhold2
