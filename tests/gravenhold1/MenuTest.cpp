/*
 * Plays the menus around the game: quitting by way of the options, and the clouds of the main
 * menu. One test follows a script of clicks from menu to menu, the other watches the positions of
 * live elements tick by tick.
 */
#include "gravenhold1/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold1 {
namespace {

using HutMenus = Playing<Game>;

TEST_F(HutMenus, QuitAsksFirstAndStoresNothing) {
    enter("gravenhold1", "Room2");
    play(R"(
        item options
        await Options
        click ElementOptionsSoundMinus
        click ElementOptionsQuit
        await Quit
        click ElementQuitNo
        await Options
        click ElementOptionsQuit
        await Quit
        click ElementQuitYes
        await MainMenu
        expect data volume 0.9
        click ElementMainMenuOptions
        await Options
        expect cold ElementOptionsQuit
    )");
    // The lowered volume of 0.9 is still in the game's data after quitting, but the stored
    // preferences keep the old value.
    EXPECT_EQ(session.launcher().prefs().volume, 1);
}

TEST_F(HutMenus, CloudsDriftRightAndComeBackFromOutOfSight) {
    enter("gravenhold1", "MainMenu");
    const auto& elements = game().location().elements();
    // The clouds are picked by their place in the location's list, the first and the third.
    for (const Element* cloud : {elements.front().get(), elements[2].get()}) {
        SCOPED_TRACE(cloud->name);
        const int width = cloud->framesSet->frameSize().width;
        double before = 0;
        // Follows one cloud until its position jumps back. Within two ticks it has to move, and by
        // no more than 2 pixels to the right, so a stalled cloud fails at once.
        do {
            before = cloud->bitmapX;
            session.wait(2);
            ASSERT_NE(cloud->bitmapX, before);
            ASSERT_LE(cloud->bitmapX, before + 2);
        } while (cloud->bitmapX > before);
        EXPECT_GT(before + 2, 200);
        // A cloud comes back wholly beyond the left edge, but less than one more width away, so it
        // is not gone for long.
        EXPECT_LE(cloud->bitmapX, -width);
        EXPECT_GT(cloud->bitmapX, -2 * width);
    }
}

}  // namespace
}  // namespace gh::gravenhold1
