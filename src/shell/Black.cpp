/*
 * Moves on to the record's return location when the timer runs its step, and stays where it is
 * while that name is empty.
 */
#include "shell/Black.h"

namespace gh {

Black::Black(Game& game, int lightType)
    : Location(game, {.name = "Black", .picture = "black"_pic, .lightType = lightType, .inventoryEnabled = false}),
      _timer(add<Auto>({.frameTime = 20, .step = [&game] {
                            // Looked up when the step runs, not at construction, because each move
                            // through here can set another name.
                            const std::string& next = game.gameData().returnLocation;
                            if (!next.empty()) game.setNextLocation(next, Pace::Slow);
                        }})) {}

}  // namespace gh
