/*
 * Shows the victory picture, marks the game as ending and, two seconds after entry, lets
 * ResultText tell the closing paragraphs from Silence on.
 */
#include "gravenhold2/night/ResultText.h"
#include "gravenhold2/night/StoryScreen.h"

namespace gh::gravenhold2 {
namespace {

class ResultsWin : public StoryScreen {
public:
    explicit ResultsWin(Game& episode) : StoryScreen(episode, "ResultWin", "victory"_pic, "music_ambient"_snd) {
        _text = &add<ResultText>();
    }

    void init() override {
        StoryScreen::init();
        data().ending = true;
        _text->beginAfter(2, step::Silence);
    }

private:
    ResultText* _text = nullptr;
};

}  // namespace

LocationPtr makeResultWin(Game& game) {
    return std::make_unique<ResultsWin>(game);
}

}  // namespace gh::gravenhold2
