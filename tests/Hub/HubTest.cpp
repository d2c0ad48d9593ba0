/*
 * Plays through the screens around the episodes with short scripts and checks what the player
 * would see, hear or find stored. The fixture looks up elements of the current location by name,
 * and the tests compare their sheets, frames and flags with the game's data. Scripts run in order
 * within one session, so each step starts from the state the last one left.
 */
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/Image.h"
#include "support/Playing.h"

namespace gh {
namespace {

class Hub : public Playing<> {
protected:
    // Throws instead of returning null, so a wrong name or a wrong location fails the test with
    // the name in the message.
    const Element& element(std::string_view name) {
        for (const auto& candidate : game().location().elements()) {
            if (candidate->name == name) return *candidate;
        }
        throw std::runtime_error("no element " + std::string(name));
    }
    std::string sheetOf(std::string_view name) {
        return std::filesystem::path(element(name).framesSet->bitmapData().file()).stem();
    }
    void openOptions() { play("await MainMenu\nclick ElementMainOptions\nawait Options"); }
};

TEST_F(Hub, TheSplashesRunByTheClockAndStartTheMusicOnce) {
    std::vector<std::pair<int, std::string>> entries;
    // The run opens on this location, so it is not recorded as a change.
    std::string shown = "Black";
    for (int tick = 1; tick <= 365; ++tick) {
        session.wait(1);
        if (game().location().name() != shown) entries.emplace_back(tick, shown = game().location().name());
    }
    // Each splash lasts 106 ticks (41 to 147, 188 to 294) and each black gap after one lasts 41.
    // The loop runs 30 ticks past the menu's arrival, so a further change or a second start of the
    // music would show.
    const decltype(entries) expected{
        {41, "Tinmarrow"}, {147, "Black"}, {188, "Quorrel"}, {294, "Black"}, {335, "MainMenu"}};
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(game().mouseActive);
    EXPECT_EQ(heard("music_menu"), 1);
}

TEST_F(Hub, FinishedEpisodesChangeTheirStonesAndAllThreeEarnTheCollection) {
    // Leaves the menu and comes back, so that it is entered anew with the flags just set.
    const std::string reenter =
        "click ElementMainCredits\nawait Credits\nclick ElementCreditsContinue\nawait MainMenu\n";
    play("await MainMenu\nset complete2 1\n" + reenter + "expect unearned GH_OMNIFOLD\nrestart\nawait MainMenu");
    EXPECT_EQ(sheetOf("ElementMainGame1"), "main_gh1");
    EXPECT_EQ(sheetOf("ElementMainGame2"), "main_ghs2");
    EXPECT_EQ(sheetOf("ElementMainGame3"), "main_gh3");
    // The second episode's flag has survived the restart, so only the other two are set here.
    play("set complete1 1\nset complete3 1\n" + reenter + "expect achievement GH_OMNIFOLD");
}

TEST_F(Hub, AHoveredButtonWobblesUnlessTheWobbleLeans) {
    play("await MainMenu");
    for (const bool leaning : {false, true}) {
        // Waits for a wobble of the wanted sort, since the hovered button's flag depends on it:
        // modes from 3 up count as leaning.
        session.waitUntil("another wobble", [&] { return (game().weirdJitterMode() >= 3) == leaning; });
        play("hover ElementMainExtras");
        EXPECT_EQ(element("ElementMainExtras").beforeJitter, leaning);
        // The six ticks let the lit look run out after the pointer has gone.
        play("hover 5,5\nwait 6");
        EXPECT_TRUE(element("ElementMainExtras").beforeJitter);
    }
}

TEST_F(Hub, StepsDriftUnroundedStopAtTheLimitsAndMoveTheMeters) {
    struct Case {
        std::string preference, direction;
        int clicks;
        double value;
        int frame;
    };
    openOptions();
    // The rows build on each other. Ten steps of 0.1 down from 1 leave a rounding remainder of
    // about 1.4e-16, which is compared exactly; the next click stops at 0. Brightness moves by 0.2
    // between 0.2 and 2.2, and its meter counts the steps above the lowest: 0.8 is frame 3. The
    // last click of the rows with 4 and 11 runs into the limit.
    for (const Case& step : std::initializer_list<Case>{
             {"Sound", "Plus", 1, 1, 10},
             {"Sound", "Minus", 10, 0x5p-55, 0},
             {"Sound", "Minus", 1, 0, 0},
             {"Brightness", "Minus", 1, 0.8, 3},
             {"Brightness", "Minus", 4, 0.2, 0},
             {"Brightness", "Plus", 11, 2.2, 10},
         }) {
        const std::string control = "ElementOptions" + step.preference;
        for (int click = 0; click < step.clicks; ++click) play("click " + control + step.direction);
        session.wait(3);
        EXPECT_EQ(step.preference == "Sound" ? data().volume : data().gamma, step.value) << control;
        EXPECT_EQ(element(control + "Meter").framesSet->currentFrame(), step.frame) << control;
    }
}

TEST_F(Hub, AHeldButtonDoesNothingUntilItIsLetGoOverAStep) {
    // A step taken on the press as well would first go down by 0.2 and end at 1 instead of 1.2.
    openOptions();
    // Pressed on brightness minus, dragged across the meter and let go on plus: one step up, and only that.
    play("drag 107,107 160,107 215,107\nwait 3\nexpect data gamma 1.2\nexpect data volume 1");
}

TEST_F(Hub, LeavingTheCreditsStoresThePreferences) {
    // The value is set after the credits have opened, so only leaving them can have stored what
    // the restart reads back.
    play("await MainMenu\nclick ElementMainCredits\nawait Credits\nset volume 0.5\nclick ElementCreditsContinue");
    play("await MainMenu\nrestart\nawait MainMenu\nexpect data volume 0.5");
}

TEST_F(Hub, TheExtrasPageShowsOnlyFilesThatShipWithTheGame) {
    play("await MainMenu\nclick ElementMainExtras");
    const std::filesystem::path page = session.display.openedPage;
    std::ostringstream content;
    content << std::ifstream(page).rdbuf();
    const std::string html = content.str();
    const std::regex link("(?:src|href)=\"([^\"]*)\"");
    int links = 0;
    for (std::sregex_iterator match(html.begin(), html.end(), link), end; match != end; ++match, ++links) {
        // Links are resolved against the page's own folder, so a web address fails here too.
        EXPECT_TRUE(std::filesystem::is_regular_file(page.parent_path() / match->str(1))) << match->str(1);
    }
    // Without this, a page that could not be read or has no links would pass.
    EXPECT_GT(links, 0);
}

}  // namespace
}  // namespace gh
