/*
 * Tests the final night at two levels. The arithmetic tests call tellAttack directly on prepared
 * GameData until it has no more text, recording how many undead are left after each paragraph. The
 * screen tests play the same story through the game, where clicks bring on the paragraphs and the
 * end leads to GameOver or to ResultWin and the menu. Preparations are given as JSON fields laid
 * over the default data.
 */
#include "gravenhold2/night/Night.h"

#include <nlohmann/json.hpp>

#include "gravenhold2/Game.h"

#include "support/Playing.h"

namespace gh::gravenhold2 {
namespace {

struct Night {
    std::string story;
    std::vector<int> counts;  ///< The undead left after each paragraph.
    bool survived = false;
};

/// A night at the base with Bill already dead, and with whatever else the JSON fields say.
Night sitOut(const std::string& preparations) {
    GameData data;
    // Set before the JSON is read, so that a preparation can still overrule it, as BILL_RISES
    // does.
    data.friendKilled = true;
    data.readJson(Json::parse('{' + preparations + '}'));
    data.endText = step::Sunset;

    Night night;
    // Each call tells one paragraph and moves endText on; an empty text ends the night. The random
    // source is held at 0.5 so that the counts are repeatable.
    for (std::string text; !(text = tellAttack(data, [] { return 0.5; }).text).empty();) {
        night.story += text;
        night.counts.push_back(data.zombies);
    }
    night.survived = data.endText == step::Survived;
    return night;
}

// The fragments end in a comma so that they can be chained. A preparation must therefore close
// with a field that has none, or the JSON will not parse.
const std::string LIVE_FENCE = R"("fenceRepaired": true, "fencePowered": true, "generatorStarted": true, )";
const std::string FULL_TRAP = R"("holeDig": true, "trapDone": true, )";
const std::string SHUT_IN = R"("baseDoorOpen": false, "baseWindowBricked": 2, )";
/// Stops exactly fifty.
const std::string FORTRESS = LIVE_FENCE + FULL_TRAP + SHUT_IN;
// Overrules the default of sitOut. Behind a full fortress the count falls to 0 and then climbs to
// 1, which leaves a single attacker for the last defence under test.
const std::string BILL_RISES = R"("friendKilled": false, )";
const std::string IN_CELLAR = R"("endLocation": "Piwnica", )";

TEST(NightArithmetic, EachDefenceTakesItsShareInTurn) {
    // The counts run in the order of the defences. The fortress loses 5, 15, 20 and 10, so 50, 45,
    // 30, 10, 0. A shut window and a closed door take 10 and 5, a locked door 10. In the cellar a
    // shut hatch takes 5, so 6 leaves 1, and an open one takes 2, so 3 leaves 1.
    const struct {
        std::string preparations;
        // The length matters as much as the values, since a night with more to tell has more
        // paragraphs.
        std::vector<int> counts;
        const char* told;
    } nights[] = {
        {"", {50, 50, 50, 50, 50}, "yourself...\nNo place to run, no place to hide... 50 of them attacked you"},
        {R"("gotBullet1": true, "gotBullet3": true, "gotBullet4": true, "ammo": 1)",
         {50, 60, 60, 60, 60, 60},
         "an additional 10 living dead"},
        {FORTRESS + R"("baseDoorLocked": true)", {50, 45, 30, 10, 0}, "10 undead corpses tried to enter"},
        {R"("fenceRepaired": true, "fencePowered": true, "holeDig": true)", {50, 35, 20, 20, 20}, "It stopped 15"},
        {R"("trapDone": true, "friend2Hole": true)", {50, 50, 35, 15, 15, 15}, "dying Father Bernard, eaten"},
        {FULL_TRAP + R"("friend1Hole": true, "friend2Hole": true)", {50, 50, 30, 0}, "Jeremy and Father Bernard"},
        // The window counts only behind a closed door, and the door only beside a bricked window.
        {R"("baseWindowBricked": 2)", {50, 50, 50, 50, 50}, "The door was wide open"},
        {R"("baseDoorOpen": false, "baseDoorLocked": true)", {50, 50, 50, 50, 50}, "The broken window"},
        {SHUT_IN + R"("baseDoorLocked": false)", {50, 50, 50, 40, 35, 35}, "The closed door"},
        {SHUT_IN + R"("baseDoorLocked": true)", {50, 50, 50, 40, 30, 30}, "The locked door"},
        {IN_CELLAR + R"("startZombies": 5)", {5, 5, 5, 5, 0}, "There weren't enough of them"},
        {IN_CELLAR + R"("startZombies": 6)", {6, 6, 6, 6, 1, 1}, "corpses of its predecessors."},
        {IN_CELLAR + R"("startZombies": 3, "baseHatchOpen": true)", {3, 3, 3, 3, 1, 1}, "of his predecessors."},
        {FORTRESS + BILL_RISES + IN_CELLAR + R"("baseHatchOpen": true)", {50, 45, 30, 10, 0, 1, 0}, "One undead fell"},
        {FORTRESS + BILL_RISES + R"("gotGun": true)", {50, 45, 30, 10, 0, 1, 1}, "Only one monster was still alive"},
        {FORTRESS + BILL_RISES + R"("gotAxe": true)", {50, 45, 30, 10, 0, 1, 0}, "off the last attacker"},
        {FORTRESS + BILL_RISES + R"("gotAxe": true, "friend1": 1)",
         {50, 45, 30, 10, 0, 1, 0},
         "The single remaining undead attacked Jeremy"},
        {FORTRESS + BILL_RISES + R"("gotGun": true, "bullets": 3)",
         {50, 45, 30, 10, 0, 1, 0},
         "gun.\nBlam! You shot the single remaining undead right"},
        {R"("gotGun": true, "ammo": 1)", {50, 50, 50, 50, 49, 49}, "You shot one undead right in the head.\nClick!"},
        {FORTRESS +
             R"("endLocation": "Shop1", "gotGun": true, "ammo": 2, "bullets": 2, "friend1": 1, "friend2": 1, "gotAxe": true)",
         {50, 50, 46, 36, 26, 25, 25},
         "You decided to abandon your hiding place"},
    };
    for (const auto& expected : nights) {
        SCOPED_TRACE(expected.preparations);
        const Night night = sitOut(expected.preparations);
        EXPECT_EQ(night.counts, expected.counts);
        // Survival means that the last count is exactly 0; one undead left over is death.
        EXPECT_EQ(night.survived, expected.counts.back() == 0);
        EXPECT_NE(night.story.find(expected.told), std::string::npos) << night.story;
    }
}

// No night is played here: the medals follow from the fields alone. Killing Bill once he is healed
// and drunk counts as merciful, but with the axe it does not. Two companions alive earn savior,
// one of them given to the hole earns governor.
TEST(NightArithmetic, MedalsFollowHowTheOthersWereTreated) {
    const std::pair<const char*, std::string> cases[] = {
        {R"({"friend1": 2})", "shadow wolf "},
        {R"({"friend1": 5, "bezStrzelania": false})", ""},
        {R"({"friend1": 1, "friend2": 1})", "shadow savior "},
        {R"({"friend1": 1, "friend2": 4, "friend2Hole": true})", "shadow governor "},
        {R"({"friendKilled": true, "friendHealed": true, "friendDrunk": true})", "merciful shadow "},
        {R"({"friendKilled": true, "friendHealed": true, "friendDrunk": true, "friendAxe": true})", "shadow "},
    };
    for (const auto& [fields, expected] : cases) {
        GameData data;
        data.readJson(Json::parse(fields));
        const Medals medals = medalsEarned(data);
        // Joined in a fixed order with a trailing space after each name, so the expected strings
        // must follow the same order and spacing.
        EXPECT_EQ(std::string(medals.merciful ? "merciful " : "") + (medals.shadow ? "shadow " : "") +
                      (medals.savior ? "savior " : "") + (medals.governor ? "governor " : "") +
                      (medals.loneWolf ? "wolf " : ""),
                  expected)
            << fields;
    }
}

using NightScreens = Playing<Game>;

TEST_F(NightScreens, ALongNightScrollsUnderItsCounterAndEndsInDeath) {
    enter("gravenhold2", "ResultsStart");
    // Laid over the data after the screen is entered and before the first paragraph appears, so
    // the story starts from these preparations.
    data().readJson(Json::parse('{' + SHUT_IN + IN_CELLAR + R"("gotGun": true, "ammo": 2, "gameStarted": true})"));
    play(R"(
        expect cold ResultText
        wait 150
        expect said "Undead: 50\n\nThe sun has set and a horde of 50 undead arrived..."
    )");
    while (data().endText < step::Dying) play("click ResultText\nwait 5");
    play("wait 300");
    // The long story has scrolled: 14 lines remain, with the counter still on top and brought down
    // from 50 to 29. The two loaded bullets give two shots, and the empty gun then clicks once.
    EXPECT_EQ(game().dialogLabel.lines().size(), 14U);
    EXPECT_TRUE(game().dialogLabel.text().starts_with("Undead: 29\n\n")) << game().dialogLabel.text();
    EXPECT_TRUE(game().dialogLabel.text().ends_with("piece by piece."));
    EXPECT_EQ(heard("gunshot"), 2);
    EXPECT_EQ(heard("clickclick"), 1);

    play(R"(
        click ResultText
        await GameOver
        expect data gameStarted false
        expect cold GameOverExit
        wait 30
        click GameOverExit
        await MainMenu
    )");
}

// Unlike in sitOut, Bill is not marked dead here. He gets up inside the fortress and devours
// Jeremy, so the player survives with one companion and the savior medal is withheld.
TEST_F(NightScreens, TheMorningAwardsWhatWasEarned) {
    enter("gravenhold2", "ResultsStart");
    data().readJson(Json::parse('{' + FORTRESS + R"("friend1": 1, "friend2": 1, "gameStarted": true})"));
    play(R"(
        wait 60
        repeat click ResultText until ResultWin
        await ResultWin
        wait 60
        repeat click ResultText until MainMenu
        await MainMenu
        expect said "You quietly sneaked past the monsters devouring Jeremy.\nYou and Father Bernard have survived the night."
        expect achievement GH2_SURVIVOR
        expect achievement GH2_SHADOW
        expect unearned GH2_SAVIOR
    )");
    // The medal must have been written to the save, and a finished game must not be offered for
    // continuing.
    game().load();
    EXPECT_TRUE(data().achShadow);
    EXPECT_FALSE(game().canContinue());
}

// The ending flag turns an ordinary entry into the night. The story joins in at the door of Base1
// and leaves out the fence outside.
TEST_F(NightScreens, ARoomEnteredAfterSunsetTakesUpTheNightAtItsOwnDefence) {
    enter("gravenhold2", "Map");
    data().ending = true;
    game().setNextLocation("Base1");
    play(R"(
        await Base1
        wait 90
        expect said "The door was wide open"
        expect unsaid "fence"
        repeat click ResultText until GameOver
    )");
}

}  // namespace
}  // namespace gh::gravenhold2
