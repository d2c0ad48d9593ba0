// The question before the day ends.

#include "gravenhold1/Locations.h"
#include "gravenhold1/Question.h"

namespace gh::gravenhold1 {

LocationPtr makeFinish(Game& game) {
    const auto waitForDusk = [&game] {
        game.goThroughBlack("Moon", Pace::Slow);
        game.play("soundTransformation"_snd);
    };
    // returnLocation is read when No is chosen, not when the question is built, so the latest
    // value counts. The lambda holds game by reference, so it outlives this function's own
    // variables.
    const auto goBack = [&game] { game.setNextLocation(game.gameData().returnLocation); };
    return std::make_unique<Question>(
        game, Question::Setup{.name = "Finish", .picture = "finish"_pic, .onYes = waitForDusk, .onNo = goBack});
}

}  // namespace gh::gravenhold1
