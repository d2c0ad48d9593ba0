// The question before a day is abandoned. Neither answer stores anything, not even changed options.

#include "gravenhold1/Locations.h"
#include "gravenhold1/Question.h"

namespace gh::gravenhold1 {

LocationPtr makeQuit(Game& game) {
    const auto abandon = [&game] { game.setNextLocation("MainMenu"); };
    const auto goBack = [&game] { game.setNextLocation("Options"); };
    return std::make_unique<Question>(
        game, Question::Setup{.name = "Quit", .picture = "quit"_pic, .onYes = abandon, .onNo = goBack});
}

}  // namespace gh::gravenhold1
