/*
 * Plays the ending as typed paragraphs, moved on by clicks, first for the pilot's account and then
 * for the epilogue. begin() puts the first step in endText after a delay, nextParagraph() reads
 * that step to tell more, change screens or close the game, and present() draws what has been
 * typed so far. The place in the story is kept in the game data, where tellEnding() moves it on,
 * and not in this element.
 */
#include "gravenhold3/ending/ResultText.h"

namespace gh::gravenhold3 {

ResultText::ResultText(Location& location, step::Step first)
    : Own<Narration>(location, "ResultText"), _first(first), _displayedZombies(data().zombies) {}

void ResultText::begin() {
    data().ending = true;
    active = false;
    locationReference.delayedCall(2, [this] {
        data().endText = _first;
        _displayedZombies.restartFromZero();
        startTyping();
        action({}, true);
    });
}

void ResultText::nextParagraph() {
    if (data().endText == step::Told) {
        data().endText = step::ToEpilogue;
        leaveFor("ResultWin");
    } else if (data().endText == step::Medals) {
        // Medals come first because finish() may put airTime back, after which suffocated() could
        // give another answer.
        awardMedals();
        finish();
    } else {
        tell(tellEnding(data()));
    }
}

void ResultText::present(const std::string& typed) {
    Label& label = game.dialogLabel;
    if (_first == step::Opening) {
        // The level takes one line and the blank line under it the second, so the story itself
        // starts on the third.
        constexpr std::size_t HEADER_LINES = 2;
        const int level = _displayedZombies.follow(data().zombies, doneTyping());
        const std::string header = "Ship's contamination level: " + std::to_string(level) + "% \n \n";
        label.type(header + typed, Label::DEFAULT_HOLD, header + story());
        scrollToNewest(label, HEADER_LINES);
    } else {
        label.type(" \n \n" + typed, Label::DEFAULT_HOLD, " \n \n" + story());
        scrollToNewest(label);
    }
}

void ResultText::awardMedals() {
    const auto award = [](bool earned, bool& badge, const auto& report) {
        if (!earned) return;
        badge = true;
        report();
    };
    const Medals earned = medalsEarned(data());
    award(earned.airlock, data().achAirlock, [this] { game.airlockMedal(); });
    award(earned.escape, data().achEscape, [this] { game.escapeMedal(); });
    award(earned.truth, data().achTruth, [this] { game.truthMedal(); });
    award(earned.hull, data().achHull, [this] { game.hullMedal(); });
    if (earned.decon) data().achDecon = true;  // a badge only: nothing is reported for it
    award(earned.lost, data().achLost, [this] { game.lostMedal(); });
}

// Every change to the record has to precede save(), or the saved game would still hold the spent
// air and the old step.
void ResultText::finish() {
    GameData& record = data();
    record.endText = step::Over;
    if (diedInAirlock(record)) record.gameStarted = false;
    // Continue then resumes before the task that used up the air.
    if (suffocated(record)) record.airTime = record.previousAir;
    record.returnLocation = "MainMenu";
    game.save();
    leaveFor("MainMenu");
}

void ResultText::leaveFor(std::string_view location) {
    stopTyping();
    game.setNextLocation(location);
}

}  // namespace gh::gravenhold3
