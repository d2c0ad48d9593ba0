// The epilogue: what the rescue ship found.

#include "gravenhold3/ending/ResultText.h"

namespace gh::gravenhold3 {
namespace {

// The order decides: a pilot killed along with the ship gets empty space, and only then is the pod
// considered. One who ran out of air without being killed sees the ship, even if shipDestroyed is
// set.
PictureName lastSight(const GameData& data) {
    if (data.playerKilled && data.shipDestroyed) return "ending_space"_pic;
    return leftInPod(data) ? "ending_escapepod2"_pic : "ending_ship"_pic;
}

class ResultsWin : public Screen {
public:
    explicit ResultsWin(Game& episode)
        : Screen(episode, {.name = "ResultWin", .picture = "blank"_pic, .inventoryEnabled = false}) {
        _text = &add<ResultText>(step::Rescue);
    }

    void init() override {
        game.panic();
        setPicture(lastSight(data()));
        updateElements();
        _text->begin();
    }

private:
    ResultText* _text;
};

}  // namespace

LocationPtr makeResultWin(Game& game) {
    return std::make_unique<ResultsWin>(game);
}

}  // namespace gh::gravenhold3
