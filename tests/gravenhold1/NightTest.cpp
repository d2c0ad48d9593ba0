/*
 * Checks how the preparations made by day turn into the report of the night, first as plain
 * functions and then through the played game. nightReport makes the told lines from the game data,
 * staminaAfter adds up what they leave of 100, and aftermath picks the closing texts from that
 * number. The played tests go on from there to the bar that shows the stamina, the two endings,
 * what a new day forgets and what a restart keeps. The journal is tested here too.
 */
#include "gravenhold1/story/Night.h"

#include "gravenhold1/Start.h"
#include "shell/Host.h"
#include "support/Playing.h"

namespace gh::gravenhold1 {
namespace {

using D = GameData;
using Preparations = std::vector<bool D::*>;

// Together these bring the stamina to exactly 0, which is the calm night.
const Preparations EVERYTHING{&D::ropeUsed,   &D::chainUsed,   &D::meatUsed,     &D::potionMeatUsed, &D::doorClosed,
                              &D::doorLocked, &D::doorBlocked, &D::windowClosed, &D::windowLocked,   &D::windowBoarded};

void prepare(GameData& data, const Preparations& done) {
    // Each entry is a pointer to a bool member of GameData, so a table row can name the flags it
    // sets.
    for (const auto flag : done) data.*flag = true;
}

TEST(NightScore, EachPreparationTellsItsLineAndTakesItsPoints) {
    // The points add up. Rope 10, chain 15 and meat 5 stand on their own; potion on the meat takes
    // 20 more but nothing without meat, and the root cancels the potion. The door and the window
    // count together: a closed door takes nothing while the window is open, both closed take 5,
    // both locked 20, and everything done to both 50. The last row is 15 + 10 + 15 + 5 + 50 = 95,
    // which leaves 5.
    const struct {
        Preparations done;
        int stamina;
        std::string_view told;
    } cases[] = {
        {{}, 100, "The door wasn't even closed."},
        {{&D::potionSelfUsed}, 85, "a bit dizzy"},
        {{&D::potionSelfUsed, &D::rootUsed}, 100, "didn't work at all"},
        {{&D::ropeUsed}, 90, "bit off the rope"},
        {{&D::chainUsed}, 85, "struggled with a chain"},
        {{&D::meatUsed}, 95, "He ate it fast."},
        {{&D::potionMeatUsed}, 100, "get out of this hut fast"},
        {{&D::meatUsed, &D::potionMeatUsed}, 75, "very dizzy"},
        {{&D::meatUsed, &D::potionMeatUsed, &D::rootUsed}, 95, "...while the weakening potion"},

        {{&D::doorClosed}, 100, "The window wasn't even closed."},
        {{&D::doorClosed, &D::windowClosed}, 95, "Both were closed"},
        {{&D::doorClosed, &D::doorLocked}, 100, "the window wasn't locked. In fact"},
        {{&D::doorClosed, &D::doorLocked, &D::windowClosed}, 95, "the window wasn't locked. It only took a push"},
        {{&D::windowClosed, &D::windowLocked}, 100, "properly locked. In fact"},
        {{&D::doorClosed, &D::windowClosed, &D::windowLocked}, 95, "properly locked. It only took a push"},
        {{&D::doorClosed, &D::doorLocked, &D::windowClosed, &D::windowLocked}, 80, "began ramming it"},
        {{&D::doorClosed, &D::doorBoarded}, 100, "tried the window. It wasn't even closed"},
        {{&D::doorClosed, &D::doorBlocked, &D::windowClosed, &D::windowLocked}, 80, "tried the window. It took him"},
        {{&D::doorClosed, &D::doorBlocked, &D::windowClosed}, 95, "tried the window. Opening it was easy"},
        {{&D::doorClosed, &D::windowClosed, &D::windowBoarded}, 95, "tried the door. Opening it was easy"},
        {{&D::windowClosed, &D::windowBoarded}, 100, "tried the door. It wasn't even closed"},
        {{&D::doorClosed, &D::doorLocked, &D::windowClosed, &D::windowBoarded}, 80, "tried the door. It took him"},
        {{&D::doorClosed, &D::doorBlocked, &D::windowClosed, &D::windowBoarded}, 65, "blocked door. Opening"},
        {{&D::doorClosed, &D::doorLocked, &D::doorBlocked, &D::windowClosed, &D::windowBoarded}, 65, "blocked window"},
        {EVERYTHING, 0, "blocked door. It took him"},
        {{&D::potionSelfUsed, &D::ropeUsed, &D::chainUsed, &D::meatUsed, &D::doorClosed, &D::doorLocked,
          &D::doorBlocked, &D::windowClosed, &D::windowLocked, &D::windowBoarded},
         5,
         "a bit dizzy"},
    };
    for (const auto& [done, stamina, told] : cases) {
        GameData data;
        prepare(data, done);
        const NightReport report = nightReport(data);
        std::string story;
        // The lines are joined, so the expected words may stand in any of them, and a failure
        // prints the whole story.
        for (const NightLine& line : report) story.append(line.text).append(" ");
        EXPECT_EQ(staminaAfter(report), stamina) << story;
        EXPECT_NE(story.find(told), std::string::npos) << story;
    }
}

TEST(NightScore, TheStaminaLeftDecidesTheAftermath) {
    // The number of people is the stamina divided by 10 without the remainder: 65 gives 6, and 5
    // gives none, the miracle. The rows that end in 5 are the bitten ones, and they alone have a
    // sequel.
    const struct {
        int stamina;
        std::string_view title, opening, ending;
        bool bitten;
    } cases[] = {
        {100, "A BLOOD BATH", "10 people, eating some", "killed him", false},
        {95, "A SLAUGHTER", "9 people", "killed him", true},
        {80, "A SLAUGHTER", "8 people", "killed him", false},
        {60, "A CARNAGE", "6 people", "killed him", false},
        {65, "A CARNAGE", "6 people", "killed him", true},
        {55, "A MASSACRE", "5 people", "wounded it", true},
        {50, "A MASSACRE", "5 people", "wounded it", false},
        {40, "A NIGHT OF TERROR", "4 people, eating some", "wounded it", false},
        {30, "A NIGHT OF TERROR", "3 people, partly eating", "wounded it", false},
        {25, "A FRIGHTFUL NIGHT", "2 people", "had fled", true},
        {20, "A FRIGHTFUL NIGHT", "2 people, partly", "had fled", false},
        {15, "A FRIGHTFUL NIGHT", "one person", "had fled", true},
        {10, "A FRIGHTFUL NIGHT", "one person", "had fled", false},
        {5, "A FRIGHTFUL NIGHT", "a miracle", "had fled", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.stamina);
        const Aftermath night = aftermath(expected.stamina);
        EXPECT_FALSE(night.calm);
        EXPECT_EQ(night.title, expected.title);
        EXPECT_NE(night.opening.find(expected.opening), std::string::npos);
        EXPECT_NE(night.ending.find(expected.ending), std::string::npos);
        EXPECT_EQ(!night.sequel.empty(), expected.bitten);
    }
}

class Night : public Playing<Game> {
protected:
    // Ends the day from any place where the time item is at hand, says yes to the question and
    // goes through the transformation to the second results screen.
    void endTheDay() {
        play(R"(
            item time
            await Finish
            click ElementFinishYes
            reach Moon
            await Transformation
        )");
        // Nine clicks on the report are enough both for a night with everything prepared and for
        // one with nothing.
        for (int click = 0; click < 9; ++click) play("click ElementResults");
        play("reach Results2");
    }

    // Stops at the session's patience if the prompt never comes, so the caller's comparison fails
    // and the test does not hang.
    int ticksUntilThePrompt() {
        int ticks = 0;
        for (; !session.said("[CLICK TO FINISH]") && ticks < play::Session::PATIENCE; ++ticks) session.wait(1);
        return ticks;
    }
};

TEST_F(Night, ACalmNightFinishesTheEpisodeAndTheNextDayStartsAfresh) {
    enter("gravenhold1", "Room2", {"axe"});
    prepare(data(), EVERYTHING);
    endTheDay();
    EXPECT_NEAR(ticksUntilThePrompt(), 480, 1);
    EXPECT_EQ(game().location().lightType, 3);
    play(R"(
        expect said "A CALM NIGHT"
        expect achievement GH1_CALM
        expect unearned GH_OMNIFOLD
        click ElementResults2
        await MainMenu
        forget
    )");

    // The same session goes on, so anything the finished day left behind would show. The axe is
    // gone from the bar, and with no preparations the second night ends in the worst way.
    startNewGame(game());
    play("await Intro\nclick 120,5\nawait Room1");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "rodora"}));
    endTheDay();
    // The screen takes no click on arrival; the prompt comes later.
    play("expect cold ElementResults2");
    EXPECT_NEAR(ticksUntilThePrompt(), 360, 1);
    EXPECT_TRUE(session.said("A BLOOD BATH"));
    EXPECT_EQ(game().location().lightType, 2);

    // The finished episode has to be read back after a restart, so it was stored and not just
    // remembered.
    session.restart();
    EXPECT_EQ(session.game().host.prefs().complete1, 1);
}

TEST_F(Night, TheBarFillsAndThenFallsWithEachLineTold) {
    enter("gravenhold1", "Transformation");
    prepare(data(), EVERYTHING);
    // The bar fills to 100 first. The rope is not told until the second click, and it takes its 10
    // points from the stamina at once.
    play(R"(
        wait 100
        expect data displayedStamina 100
        click ElementResults
        expect unsaid "rope"
        click ElementResults
        wait 1
        expect data stamina 90
    )");
    // The shown value trails the real one, and ten more ticks bring it down to 90.
    EXPECT_GT(data().displayedStamina, 90);
    play("wait 10\nexpect said \"Stamina:  90%\"");
}

TEST_F(Night, TheStaminaCountStandsBesideItsBarAndNotOnIt) {
    enter("gravenhold1", "Transformation");
    play("wait 110\nexpect data displayedStamina 100\nexpect said \"Stamina:  100%\"");
    Bitmap report(SCENE_SIZE);
    // Drawn alone on an empty bitmap, so each pixel with any alpha belongs to the report.
    element("ElementResults").draw(report);

    const auto inked = [&](Rect area) {
        int count = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) count += alphaOf(report.row(y)[x]) != 0;
        }
        return count;
    };
    // A full bar is white from end to end, and the count's letters lie to its left on the same line.
    for (int y = 5; y < 16; ++y) {
        // At 100 percent the bar fills the 100 columns from 68 to 167.
        for (int x = 68; x < 168; ++x) ASSERT_EQ(report.row(y)[x], opaque(WHITE)) << x << "," << y;
    }
    EXPECT_GT(inked({0, 4, 66, 13}), 40);
    // Nothing may be drawn to the right of the bar either, so the count can't have moved over
    // there.
    EXPECT_EQ(inked({169, 0, 31, 17}), 0);
}

TEST_F(Night, NoLeadsBackToWhereTheQuestionWasAsked) {
    enter("gravenhold1", "Cellar");
    // Asked from the cellar, because a return to one fixed room would then be noticed.
    play("item time\nawait Finish\nclick ElementFinishNo\nawait Cellar");
}

using Journal = Playing<Game>;

TEST_F(Journal, EveryHotSpotLeadsOnEvenForATiedReader) {
    enter("gravenhold1", "Room2");
    // The rope makes the reader a tied one. Both flags are set after entering, so they act on a
    // room that is already open.
    prepare(data(), {&D::ropeUsed, &D::tinderboxUsed});
    for (const std::string spot : {"Waypoint", "Waypoint2"}) {
        play("click ElementRoom2Note\nawait Journal\nclick ElementJournal" + spot);
        play("await Journal2\nclick ElementJournal2" + spot + "\nawait Room2");
    }
    // Each round opens the journal, turns the page and goes back to the room, three changes of
    // place, so two rounds make six of each sound.
    EXPECT_EQ(heard("soundPaper01"), 6);
    EXPECT_EQ(heard("soundBoiling"), 6);
}

}  // namespace
}  // namespace gh::gravenhold1
