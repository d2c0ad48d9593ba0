/*
 * Checks the menu screens against the saved game rather than the live one. Changes to data count
 * after a save, and a screen has to be entered anew or watched over time to show them.
 */
#include "gravenhold2/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold2 {
namespace {

using TownMenus = Playing<Game>;

TEST_F(TownMenus, ContinueIsOfferedOnlyForASavedGameUnderWay) {
    enter("gravenhold2", "MainMenu");
    play("expect cold Continue");
    // Before the loop there is no save, so Continue is cold. The detour through Credits enters the
    // menu again, which lets it judge the new save.
    for (const bool started : {true, false}) {
        data().gameStarted = started;
        game().save();
        play("click Credits\n await Credits\n click ElementCreditsContinue\n await MainMenu");
        play(started ? "expect hot Continue" : "expect cold Continue");
    }
}

TEST_F(TownMenus, TheTreeRestsBetweenGusts) {
    enter("gravenhold2", "MainMenu");
    const auto& elements = game().location().elements();
    const FramesSet& tree = *(*std::ranges::find(elements, "Drzewo", &Element::name))->framesSet;
    for (int gust = 0; gust < 5; ++gust) {
        session.waitUntil("the end of a gust", [&] { return tree.currentFrame() == 9; });
        session.waitUntil("the tree to rest", [&] { return tree.currentFrame() == 0; });
        // A gust has just ended on frame 0; still being there 11 later proves a pause, not a loop
        // that starts over at once.
        session.wait(11);
        EXPECT_EQ(tree.currentFrame(), 0);
    }
}

TEST_F(TownMenus, BadgesAreAwardedFromTheSavedGameAlone) {
    enter("gravenhold2", "Achievements");
    play("set achWolf true\n expect unearned GH2_LONE");
    game().save();
    play(R"(
        set achMercy false
        expect achievement GH2_LONE
        expect unearned GH2_MERCIFUL
        click ElementCreditsContinue
        await MainMenu
    )");
}

}  // namespace
}  // namespace gh::gravenhold2
