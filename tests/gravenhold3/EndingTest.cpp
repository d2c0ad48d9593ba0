/*
 * Checks how a finished run is judged, told and shown. The first test calls tellEnding() and
 * medalsEarned() on bare data, walking endText from Opening to Told and from Rescue to Medals. The
 * others play the result screens and look at the lines, the drawn pixels, the achievements and the
 * save left behind. Flags have to be set before the result screen is entered, because the telling
 * starts there.
 */
#include "gravenhold3/ending/Ending.h"

#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

// Pointers to members name a flag without an object, so tables can list deeds and apply them to
// whatever data is at hand.
constexpr auto WEAKENED = &GameData::crystalWeakened;
constexpr auto LAB = &GameData::labDestroyed;
constexpr auto SHIP = &GameData::shipDestroyed;
constexpr auto KILLED = &GameData::playerKilled;
constexpr auto TRUTH = &GameData::bedroomAstronaut;
constexpr auto GEM = &GameData::spaceCrystalTaken;

std::string namesOf(const Medals& earned) {
    return std::string(earned.airlock ? "airlock " : "") + (earned.escape ? "escape " : "") +
           (earned.truth ? "truth " : "") + (earned.hull ? "hull " : "") + (earned.decon ? "decon " : "") +
           (earned.lost ? "lost " : "");
}

// A run starts from 100. The rows fit deductions of 20 for WEAKENED, 40 for LAB, 50 for SHIP and
// 30 for KILLED: WEAKENED, LAB and KILLED give 100 - 20 - 40 - 30 = 10. TRUTH changes medals and
// words but not the figure. Having no air left, or being killed, costs the escape medal.
TEST(Reckoning, DeedsDecideContaminationMedalsAndLastWords) {
    struct Case {
        std::vector<bool GameData::*> deeds;
        int air;
        int clicks;
        int contamination;
        std::string medals;
        std::string lastWords;
    };
    const Case cases[] = {
        {{}, 60, 3, 100, "escape ", "remains missing"},
        {{TRUTH}, 60, 3, 100, "escape truth ", "remains missing"},
        {{}, 0, 3, 100, "", "their doom"},
        {{WEAKENED}, 60, 4, 80, "escape ", "remains missing"},
        {{WEAKENED, LAB}, 60, 4, 40, "escape ", "remains missing"},
        {{WEAKENED, LAB, TRUTH}, 0, 5, 40, "truth ", "Halvern Meridian One"},
        {{WEAKENED, SHIP, TRUTH, GEM}, 60, 5, 30, "escape truth ", "remains missing"},
        {{WEAKENED, LAB, TRUTH, KILLED, GEM}, 60, 5, 10, "truth hull ", "Halvern Meridian One"},
        {{WEAKENED, SHIP, TRUTH, KILLED}, 60, 5, 0, "truth decon ", "strange glow"},
        {{WEAKENED, SHIP, TRUTH, KILLED, GEM}, 60, 5, 0, "truth decon lost ", "never learn"},
    };
    for (const Case& run : cases) {
        // The index of the row is attached to failures, since the loop runs the same checks for
        // each.
        SCOPED_TRACE(&run - cases);
        GameData data;
        data.airlockTrap = true;
        data.airTime = run.air;
        data.zombies = 7;  // left by an earlier ending of the same save
        for (const auto deed : run.deeds) data.*deed = true;

        int clicks = 0;
        // The condition does the work: each call returns the next piece of the story and moves
        // endText on, and an empty piece ends the loop. The body counts only the pieces that had
        // text.
        for (data.endText = step::Opening; !tellEnding(data).empty();) ++clicks;
        EXPECT_EQ(clicks, run.clicks);
        EXPECT_EQ(data.endText, step::Told);
        EXPECT_EQ(data.zombies, run.contamination);

        data.endText = step::Rescue;
        // The epilogue takes two calls. They are joined so that the last words are found in
        // whichever part holds them.
        std::string epilogue = tellEnding(data);
        epilogue += tellEnding(data);
        EXPECT_EQ(data.endText, step::Medals);
        EXPECT_NE(epilogue.find(run.lastWords), std::string::npos) << epilogue;
        EXPECT_EQ(namesOf(medalsEarned(data)), run.medals);
    }
}

class Ending : public Playing<Game> {
protected:
    void SetUp() override {
        enter("gravenhold3", "EscapePod");
        // This is the usual state at the end of a run. A test about dying in the airlock has to
        // take airlockTrap back.
        data().gameStarted = data().airlockTrap = true;
    }

    void begin() {
        game().setNextLocation("ResultsStart");
        play("await ResultsStart\nexpect cold ResultText\nwait 60");
    }
};

TEST_F(Ending, EveryStoryShowsWholeAboveItsPicture) {
    // Under the header the screen holds 12 lines, but the fate's picture drifts past from row 126 down: the pilot's
    // story has to end above it. The epilogue has the screen to itself.
    static constexpr std::size_t STORY_LINES = 9;
    static constexpr std::size_t EPILOGUE_LINES = 12;
    begin();  // the story is laid out as its screen lays it out, clear of the sides
    constexpr std::array DEEDS{&GameData::airlockTrap, WEAKENED, LAB, SHIP, KILLED, TRUTH, GEM};
    // The label itself breaks the text into lines, so the count includes its real width and font;
    // the text is printed when it does not fit.
    const auto expectFits = [this](const std::string& text, std::size_t most) {
        game().dialogLabel.setText(text);
        EXPECT_LE(game().dialogLabel.lines().size(), most) << text;
    };
    for (const int air : {0, 60}) {
        // Seven flags give 128 combinations, and two air values make 256 runs. Bit i of the
        // counter sets flag i, so 5, binary 101, sets airlockTrap and LAB. Each run needs fresh
        // data, because telling the story changes it.
        for (unsigned done = 0; done < 1U << DEEDS.size(); ++done) {
            GameData run;
            run.airTime = air;
            for (std::size_t i = 0; i < DEEDS.size(); ++i) run.*DEEDS[i] = (done >> i & 1U) != 0;

            std::string story;
            // The loops stop at or beyond their mark, so a telling that skips a step still ends.
            for (run.endText = step::Opening; run.endText < step::Told;) story += tellEnding(run);
            expectFits(story, STORY_LINES);
            std::string epilogue;
            for (run.endText = step::Rescue; run.endText < step::Medals;) epilogue += tellEnding(run);
            expectFits(epilogue, EPILOGUE_LINES);
        }
    }
}

TEST_F(Ending, TheLongestStoryKeepsItsFirstLineUnderTheHeader) {
    for (const auto deed : {WEAKENED, SHIP, TRUTH, KILLED, GEM}) data().*deed = true;
    begin();
    while (data().endText != step::Told) play("click ResultText");
    // The long wait gives the text time to appear in full before its lines are read.
    play("wait 300");
    const auto& lines = game().dialogLabel.lines();
    // An assertion is needed here because the third line is read below, which would be out of
    // range in a shorter text.
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines.front(), "Ship's contamination level: 0% \n");
    EXPECT_EQ(lines[2].substr(0, 16), "Something aboard");
    EXPECT_EQ(lines.back(), "The charges consumed me together with the crystal.\n");
    // What was said so far is forgotten first, as the story's header did mention contamination;
    // the check then covers the epilogue alone. KILLED rules out the escape achievement.
    play(R"(
        click ResultText
        await ResultWin
        wait 60
        forget
        repeat click ResultText until MainMenu
        await MainMenu
        expect unsaid "contamination"
        expect achievement GH3_TRUTH
        expect achievement GH3_LOST
        expect unearned GH3_ESCAPE
        expect data achDecon true
    )");
}

TEST_F(Ending, TheStoryKeepsClearOfTheSidesWhileThePadKeepsItsLayout) {
    const auto inkedColumns = [this] {
        Bitmap picture(SCENE_SIZE);
        for (int fade = 0; fade < 21; ++fade) game().dialogLabel.render(picture, {});
        // A picture without ink returns the scene's width and -1, which would pass both margin
        // checks below. The demand for ink beyond column 200 is what catches an empty picture.
        int first = SCENE_SIZE.width, last = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.getPixel({x, y}) == 0) continue;  // clear, or the dark glow around the letters
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        return std::pair{first, last};
    };
    for (const auto deed : {WEAKENED, SHIP, TRUTH, KILLED}) data().*deed = true;
    begin();
    while (data().endText != step::Told) play("click ResultText");
    play("wait 300");
    const auto [first, last] = inkedColumns();
    EXPECT_GE(first, 14);
    // The margin is 14 on both sides, so the last inked column may be 223 at most.
    EXPECT_LT(last, 238 - 14);
    EXPECT_GT(last, 200);  // the lines still run across the scene

    play("click ResultText\nawait ResultWin\nwait 300");
    EXPECT_GE(inkedColumns().first, 14);

    data().ending = false;  // as Continue leaves it
    game().openPad(PadPage::Status);
    play("await Pad\nwait 30");
    std::string text;
    // Forty repeats make 280 characters, a text long enough to fill the pad's lines. Ink left of
    // column 4 then shows that the story's margin of 14 has not carried over to the pad.
    for (int i = 0; i < 40; ++i) text += "static ";
    game().dialogLabel.type(text);
    EXPECT_LT(inkedColumns().first, 4);
}

// With the trap not aborted and the timer at 0, the run counts as lost in the airlock. A single
// click leads straight to the menu, without the epilogue's screen.
TEST_F(Ending, TheAirlockKeepsItsHeaderAndLeavesNothingToContinue) {
    data().airlockTrap = false;
    data().airlockTimer = 0;
    begin();
    play(R"(
        wait 200
        expect said "Ship's contamination level: 100%"
        click ResultText
        await MainMenu
        expect achievement GH3_SPACED
        expect unearned GH3_ESCAPE
    )");
    EXPECT_FALSE(game().canContinue());
}

// A save with no air left would be a dead end, so the 25 from previousAir has to be stored in its
// place.
TEST_F(Ending, SuffocationEarnsNoEscapeAndSavesTheAirOfBefore) {
    data().airTime = 0;
    data().previousAir = 25;
    begin();
    play(R"(
        repeat click ResultText until ResultWin
        await ResultWin
        wait 60
        repeat click ResultText until MainMenu
        await MainMenu
        expect unearned GH3_ESCAPE
    )");
    // Loading brings in the written state; without it the check would only see the live data.
    game().load();
    EXPECT_EQ(data().airTime, 25);
    EXPECT_TRUE(game().canContinue());
}

}  // namespace
}  // namespace gh::gravenhold3
