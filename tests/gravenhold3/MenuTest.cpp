#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

using ShipMenus = Playing<Game>;

TEST_F(ShipMenus, EveryMenuArrivesTornAndSettles) {
    enter("gravenhold3", "MainMenu");
    for (const char* move : {"click Credits\n reach Credits", "click ElementCreditsContinue\n reach MainMenu",
                             "click Options\n reach Options"}) {
        play(move);
        EXPECT_EQ(game().location().jitter, 500) << move;
        session.waitForInput();
        session.wait(25);
        EXPECT_EQ(game().location().jitter, 30) << move;
    }
    EXPECT_EQ(game().location().lines.size(), 3U);
}

}  // namespace
}  // namespace gh::gravenhold3
