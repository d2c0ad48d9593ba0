#include "gravenhold2/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold2 {

using Starting = Playing<Game>;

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
    play(R"(
        set gotAxe true
        click Continue
        await Church1
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "friend1", "bullets", "camera2"}));
}

}  // namespace gh::gravenhold2
