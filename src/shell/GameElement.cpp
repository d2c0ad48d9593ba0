/*
 * Gives an element its picture, hit map and voice by way of the game and location it refers to.
 */
#include "shell/GameElement.h"

namespace gh {

void GameElement::setSheet(PictureName sheet, std::vector<AnimationSequence> sequences, Size frameSize) {
    // The zero size is the default argument and stands for the location's own size.
    if (frameSize == Size{}) frameSize = locationReference.size();
    framesSet.emplace(gameReference.library[sheet], frameSize);
    framesSet->sequences = std::move(sequences);
    if (!framesSet->sequences.empty()) show(framesSet->sequences.front().name);
}

void GameElement::show(std::string_view sequence) {
    if (framesSet) framesSet->setAndPlaySequence(sequence);
}

void GameElement::setHitMap(HitMapName hitMap) {
    hitBmD = hitMap ? &gameReference.library[hitMap] : nullptr;
}

void GameElement::say(std::string_view text, int hold) const {
    if (!text.empty()) gameReference.mainLabel.type(text, hold);
}

void GameElement::disableLabel(double seconds) {
    displayLabel = false;
    // The callback holds `this`, so the element must live as long as its location, whose end
    // cancels the call.
    locationReference.delayedCall(seconds, [this] { displayLabel = true; });
}

}  // namespace gh
