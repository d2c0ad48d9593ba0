/*
 * Plays the way into the game from the main menu, once through a new game and once through
 * Continue. Both tests save a prepared state first, so what turns up afterwards has come through
 * the menu's own handling of that save, and both compare the inventory bar by name and order.
 */
#include "gravenhold2/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold2 {

using Starting = Playing<Game>;

TEST_F(Starting, ANewGameKeepsOnlyTheBadgesAndItsIntroFitsTheScreen) {
    enter("gravenhold2", "MainMenu", {"axe"});
    data().achGov = true;
    data().minutes = 5;
    game().save();
    play(R"(
        click NewGame
        await StartScreen
        expect data achGov true
        expect data minutes 480
        expect cold IntroText
        wait 60
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time"}));

    // One click finishes each of the six paragraphs, and one asks for each but the first.
    for (int click = 0; click < 11; ++click) play("click IntroText");
    play("expect said \"see the sun come up.\"");
    EXPECT_LE(game().dialogLabel.lines().size(), 14U);
    play("click IntroText\nawait Base1");
}

TEST_F(Starting, ContinueGivesBackWhatWasTakenAndNotUsedUp) {
    enter("gravenhold2", "MainMenu");
    GameData& saved = data();
    saved.gameStarted = true;
    saved.savedLocation = game().indexOf("Church1");
    saved.bullets = 2;
    saved.friend1 = FriendState::Joined;
    saved.gotGlasses = saved.gotCamera = saved.batteriesUsed = saved.gotBatteries = true;
    saved.gotCanister = saved.takenFuel = saved.gotCart = saved.gotCar = true;
    game().save();
    // The axe flag is set after the save, so its absence from the bar shows that Continue goes by
    // the stored state and drops the live one.
    play(R"(
        set gotAxe true
        click Continue
        await Church1
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "friend1", "bullets", "camera2"}));
}

}  // namespace gh::gravenhold2
