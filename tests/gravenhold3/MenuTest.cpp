/*
 * Walks through the menu screens and checks how they arrive and how the full-screen button reacts
 * to a display that refuses it.
 */
#include "engine/Image.h"
#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

using ShipMenus = Playing<Game>;

TEST_F(ShipMenus, EveryMenuArrivesTornAndSettles) {
    enter("gravenhold3", "MainMenu");
    // Each move starts on the screen where the one before it ended, so the order matters.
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

TEST_F(ShipMenus, AFullScreenThatTheDisplayRefusesIsShownAndNotAskedForAgain) {
    session.display.allowsFullScreen = false;
    enter("gravenhold3", "MainMenu");
    play("click Options\n await Options");
    const auto& fullScreen = *game().location().elements()[8];
    // The button is picked by its position in the list, so this stops the test if the order
    // changes.
    ASSERT_EQ(fullScreen.name, "ElementMainMenuFullscreen");
    const auto shownFrame = [&sheet = *fullScreen.framesSet] {
        const Rect shown = sheet.getRectangle();
        const int perRow = sheet.bitmapData().size().width / shown.width;
        // Turns the shown rectangle back into a frame number: with two frames to a row, row 1 and
        // column 1 give 1 * 2 + 1 = 3.
        return shown.y / shown.height * perRow + shown.x / shown.width;
    };
    EXPECT_EQ(shownFrame(), 2);
    play("hover ElementMainMenuFullscreen\n wait 2");
    EXPECT_EQ(shownFrame(), 3);
    play("click ElementMainMenuWindow3\n expect data screenMode 3");
    play("click ElementMainMenuFullscreen\n expect data screenMode 3");
    // Moves the pointer off the button, so frame 3 gives way to the resting frame 2.
    play("hover 5,5\n wait 8");
    EXPECT_EQ(shownFrame(), 2);
}

}  // namespace
}  // namespace gh::gravenhold3
