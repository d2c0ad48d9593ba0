/*
 * Puts a question with two buttons that share one effect: run the answer's callback, head for the
 * return location and stop asking. The question and callbacks are filled in from outside before
 * the screen is entered.
 */
#include "shell/Decision.h"

#include "shell/kinds/MenuButton.h"

namespace gh {

Decision::Decision(Game& game, void (*addBackdrop)(Location&))
    : Location(game, {.name = "Decision", .picture = "decision2"_pic, .lightType = 1, .inventoryEnabled = false}) {
    if (addBackdrop != nullptr) addBackdrop(*this);
    addButton("Yes", "yesno"_pic, "yes_HM"_hit, onYes);
    addButton("No", "yesno2"_pic, "no_HM"_hit, onNo);
}

void Decision::addButton(std::string name, PictureName sheet, HitMapName hitMap, const Callback& decisionFunction) {
    // Refers to the member onYes or onNo itself, not to a copy, because the callbacks are set long
    // after the buttons are built.
    const auto answer = [this, &decisionFunction] {
        // Runs a copy, since a callback that asks another question resets both members while it is
        // still running.
        if (const Callback chosen = decisionFunction) chosen();
        gameReference.setNextLocation(gameReference.gameData().returnLocation);
        tekst.clear();
        _asking = false;
    };
    add<MenuButton>({.name = std::move(name), .sheet = sheet, .hitMap = hitMap, .hoverFrames = 2, .effect = answer});
}

void Decision::init() {
    gameReference.panic();
    _asking = true;
    updateElements();
}

void Decision::afterDraw() {
    // After an answer this screen is drawn until the curtain is black; the check leaves the label
    // as setNextLocation set it.
    if (!_asking) return;
    gameReference.dialogLabel.type(tekst);
    gameReference.dialogLabel.position = {SCENE_SIZE.width / 2, 0};
}

}  // namespace gh
