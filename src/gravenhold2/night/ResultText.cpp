/*
 * Tells the night and the morning after it, one paragraph per click, with GameData::endText as the
 * only record of how far the story has come. beginAfter() sets the first step and asks for the
 * first paragraph; after that nextParagraph() hands steps up to Survived to attack() and later
 * ones to morning(). The paragraphs come from tellAttack() and tellMorning(), which also move
 * endText on, while this class adds the shots, the medals, the count of undead and the change of
 * screen.
 */
#include "gravenhold2/night/ResultText.h"

#include <array>

namespace gh::gravenhold2 {

ResultText::ResultText(Location& location) : Own<Narration>(location, "ResultText"), _displayedZombies(data().zombies) {
    setSheet("dark"_pic, {{"clear", 1}, {"dark", 0}});
}

void ResultText::takeUpNight(Room room) {
    // One entry per Room, in the order of that enum, because the room's value less one is the
    // index. Base2 is 3, so it reads index 2 and goes on at the window.
    constexpr std::array FIRST_STEPS{step::LiveFence, step::Trap, step::Window, step::Door, step::Bill, step::Cellar};
    data().endScreen = static_cast<int>(room);
    // On the next tick, since the room's update would wipe a paragraph told now.
    beginAfter(0, FIRST_STEPS.at(data().endScreen - 1));
}

void ResultText::beginAfter(double seconds, step::Step first) {
    active = false;
    locationReference.delayedCall(seconds, [this, first] {
        data().endText = first;
        // Only a night told from sunset counts up from zero. One taken up in a room goes on from
        // the count set in the constructor.
        if (first == step::Sunset) _displayedZombies.restartFromZero();
        startTyping();
        action({}, true);
    });
}

void ResultText::update() {
    Narration::update();
    show(data().ending && data().endScreen != 0 ? "dark" : "clear");
}

void ResultText::nextParagraph() {
    // Survived itself still belongs to attack(), which has the move to the victory screen;
    // morning() starts at Silence.
    if (data().endText <= step::Survived) {
        attack();
    } else {
        morning();
    }
}

void ResultText::attack() {
    const Paragraph paragraph = tellAttack(data(), [this] { return game.random(); });
    // An empty text means the attack is over, and only then does endText say how it ended.
    if (!paragraph.text.empty()) {
        tell(paragraph.text);
        fire(paragraph);
    } else if (data().endText == step::Survived) {
        leaveFor("ResultWin");
    } else {
        data().gameStarted = false;
        leaveFor("GameOver");
    }
}

void ResultText::morning() {
    if (data().endText < step::Medals) {
        tell(tellMorning(data()));
    } else if (data().endText < step::Leaving) {
        // Medals are given on a click of their own. Moving endText to Leaving makes the next click
        // end the game instead of giving them again.
        awardMedals();
        data().endText = step::Leaving;
    } else {
        data().endText = step::Over;
        data().gameStarted = false;
        data().returnLocation = "MainMenu";
        // Saved after the fields above are set, so that the save holds a finished game.
        game.save();
        leaveFor("MainMenu");
    }
}

void ResultText::fire(const Paragraph& paragraph) {
    const auto pullTrigger = [this](int pull, SoundName sound) {
        // The first pull sounds after 1 second and each later one 0.75 seconds on. Two shots and
        // an empty gun give shots at 1 and 1.75 seconds and the click at 2.5.
        locationReference.delayedCall(1 + 0.75 * pull, [this, sound] { game.play(sound); });
    };
    for (int shot = 0; shot < paragraph.shots; ++shot) pullTrigger(shot, "gunshot"_snd);
    if (paragraph.gunRanDry) pullTrigger(paragraph.shots, "clickclick"_snd);
}

void ResultText::awardMedals() {
    const auto award = [](bool earned, bool& badge, const auto& report) {
        if (!earned) return;
        // A badge is only ever set here, so one earned in an earlier game stays when tonight does
        // not earn it.
        badge = true;
        report();
    };
    const Medals earned = medalsEarned(data());
    award(true, data().achComplete, [this] { game.survivorMedal(); });
    award(earned.merciful, data().achMercy, [this] { game.mercifulMedal(); });
    award(earned.shadow, data().achShadow, [this] { game.shadowMedal(); });
    award(earned.savior, data().achSavior, [this] { game.saviorMedal(); });
    award(earned.governor, data().achGov, [this] { game.governorMedal(); });
    award(earned.loneWolf, data().achWolf, [this] { game.lone_wolfMedal(); });
}

void ResultText::leaveFor(std::string_view location) {
    stopTyping();
    game.setNextLocation(location);
}

void ResultText::present(const std::string& typed) {
    const int undead = _displayedZombies.follow(data().zombies, doneTyping());
    if (data().endText < step::Silence) {
        // The count and the blank line below it, made by the two line breaks in the header. Change
        // both together.
        constexpr std::size_t HEADER_LINES = 2;
        const std::string header = "Undead: " + std::to_string(undead) + "\n\n";
        game.dialogLabel.type(header + typed, Label::DEFAULT_HOLD, header + story());
        scrollToNewest(game.dialogLabel, HEADER_LINES);
    } else {
        game.dialogLabel.type(typed, Label::DEFAULT_HOLD, story());
        scrollToNewest(game.dialogLabel);
    }
}

}  // namespace gh::gravenhold2
