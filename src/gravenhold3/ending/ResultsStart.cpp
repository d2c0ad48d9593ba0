// The pilot's own account, while what is left of him drifts across the stars.

#include "gravenhold3/ending/ResultText.h"
#include "gravenhold3/kinds/Stars.h"

namespace gh::gravenhold3 {
namespace {

// The airlock has to be asked about first, since leftInPod() takes its survival for granted: with
// airlockTimer at 0, air left and playerKilled unset it would show the pod. At the last line a
// pilot who still has air must have been killed.
PictureName driftingPicture(const GameData& data) {
    if (diedInAirlock(data)) return "ending_man"_pic;
    if (leftInPod(data)) return "ending_escapepod"_pic;
    return !suffocated(data) && data.bombPlantedEngine ? "ending_scraps"_pic : "blank"_pic;
}

class ResultsEscape : public Own<> {
public:
    explicit ResultsEscape(Location& location) : Own<>(location, "ResultsEscape") {
        // The sequence has a single frame, so its end serves as a clock: each pass calls drift(),
        // which moves the picture one pixel until it reaches the scene's width.
        setSheet("blank"_pic, {{"idle", 0, 0, 3, End::Loop, [this] { drift(); }}});
        behindParticles = true;
    }

    void update() override {
        bitmapX = -100;
        framesSet->changeBitmap(game.library[driftingPicture(data())]);
    }

private:
    void drift() {
        if (bitmapX < SCENE_SIZE.width) ++bitmapX;
    }
};

class ResultsStart : public Screen {
public:
    explicit ResultsStart(Game& episode)
        : Screen(episode, {.name = "ResultsStart", .picture = "mainmenu"_pic, .inventoryEnabled = false}) {
        add<Stars>();
        _text = &add<ResultText>(step::Opening);
        add<ResultsEscape>();
    }

    void init() override {
        game.panic();
        game.setLoopedSound();
        game.changeMusic("music_dread"_snd, 1);
        updateElements();
        _text->begin();
    }

private:
    ResultText* _text;
};

}  // namespace

LocationPtr makeResultsStart(Game& game) {
    return std::make_unique<ResultsStart>(game);
}

}  // namespace gh::gravenhold3
