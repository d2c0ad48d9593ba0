/*
 * Decides what a planted bomb destroys, whether the player is caught in it and where the game goes
 * next. The pad asks bombArmed() and detonationPage() before the blast, then calls setOffBomb()
 * and, after the shaking, leaveAfterBlast(). A bomb at the crystal takes precedence over one at
 * the engine, and setOffBomb() leaves its flag set, so standsInBlast() still judges by the same
 * bomb afterwards.
 */
#include "gravenhold3/pad/Detonation.h"

#include "shell/Decision.h"

namespace gh::gravenhold3 {
namespace {

bool standsInBlast(const GameData& data) {
    const std::string& room = data.returnLocation;
    if (data.bombPlantedCrystal) return room == "Lab1" || room == "Lab2" || room == "Recepie";
    return room != "EscapePod";
}

void offerEscapePod(Game& game) {
    // A copy, because a reference would follow whatever is written to returnLocation before it is
    // restored below.
    const std::string room = game.gameData().returnLocation;
    Decision& decision = game.ask(
        "\n\nThe laboratory was destroyed... and with it, the crystal was gone too... Hopefully.\n"
        "There is not much you can do now, but use the escape pod and wait for the rescue.\n"
        "Do you want to do it now?");
    game.gameData().returnLocation = room;  // No leads back to the room, not to the pad
    decision.onYes = [&game] {
        game.gameData().playerKilled = false;
        game.gameData().returnLocation = "ResultsStart";
    };
}

}  // namespace

bool bombArmed(const GameData& data) {
    return (data.bombPlantedCrystal || data.bombPlantedEngine) && !data.labDestroyed && !data.shipDestroyed;
}

PadPage detonationPage(const GameData& data) {
    if (data.protocolsDisabled || !standsInBlast(data)) return PadPage::Detonation;
    return data.bombPlantedCrystal ? PadPage::LeaveLabFirst : PadPage::ReachPodFirst;
}

void setOffBomb(GameData& data) {
    data.previousLocation.clear();  // or the laboratory's door would stand open on the wreck
    if (data.bombPlantedCrystal) {
        data.labDestroyed = true;
    } else {
        data.shipDestroyed = true;
    }
}

void leaveAfterBlast(Game& game) {
    GameData& data = game.gameData();
    if (data.labDestroyed && !standsInBlast(data)) {
        offerEscapePod(game);
        return;
    }
    // True for the laboratory's blast, which gets this far only when it caught the player. After
    // the ship's blast it is false only in EscapePod.
    data.playerKilled = standsInBlast(data);
    data.returnLocation = "ResultsStart";
    game.setNextLocation("ResultsStart");
}

}  // namespace gh::gravenhold3
