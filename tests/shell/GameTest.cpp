/*
 * Checks the shell that the episodes share: the curtain between locations, timers, the order of
 * layers, clicks and held presses, achievements, and the order in which locations are registered.
 * The fixture either enters a real room or clears the "Black" location as a stage for elements of
 * the test's own. Time passes only in ticks of the session, so tick counts and pixel colours can
 * be compared exactly. A few tests at the end need no session and check wording and a picture
 * effect by themselves.
 */
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/Image.h"
#include "gravenhold2/Clock.h"
#include "gravenhold2/Game.h"
#include "gravenhold3/Game.h"
#include "shell/Glitches.h"
#include "shell/Minutes.h"
#include "shell/kinds/HotSpot.h"
#include "support/Playing.h"

namespace gh {
namespace {

class Shell : public Playing<> {
protected:
    int ticksUntil(const std::function<bool()>& done) {
        int ticks = 0;
        // The second half of the condition is never true; it only counts the checks at which the
        // event had not happened yet. It is skipped once done holds, so an event that is already
        // there gives 0.
        session.waitUntil("it to happen", [&] { return done() || ++ticks < 0; });
        return ticks;
    }

    /// "Black" with nowhere to go: an empty stage for elements of the test's own.
    Location& stage(std::string_view module) {
        enter(module, "Black");
        // Black would otherwise move on to its return location by itself. Panic and the light are
        // switched off as well, so that they cannot tint the colours that the tests read.
        data().returnLocation.clear();
        data().panic = 0;
        game().location().lightType = -1;
        return game().location();
    }

    /// A layer of one colour over the whole scene.
    GameElement& addSheet(Location& location, Rgb colour) {
        auto& element = location.add<GameElement>("sheet");
        // The frames refer to an image kept by the fixture, which therefore has to live as long as
        // the element.
        element.framesSet.emplace(_images.emplace_back(Bitmap(SCENE_SIZE, opaque(colour))), SCENE_SIZE);
        return element;
    }

    // Each call lets one tick pass, so two calls in a row read two successive frames.
    Rgb shownAt(Point at) {
        session.wait(1);
        return game().frame().getPixel(at);
    }

private:
    // A deque, because adding an image at its end leaves the earlier ones where they are; a vector
    // could move them away from under the elements.
    std::deque<Image> _images;
};

TEST_F(Shell, AModuleStartsOnBlackAndMovesOnByItself) {
    EXPECT_EQ(ticksUntil([&] { return game().mouseActive; }), 20);
    // Counted from where the line above stopped, so the move begins 22 ticks after the start.
    EXPECT_EQ(ticksUntil([&] { return game().changingLocations(); }), 2);
    EXPECT_EQ(game().nextLocationName(), "Tinmarrow");
}

TEST_F(Shell, TheCurtainKeepsItsTimes) {
    for (const auto& [pace, closing, opening] : {std::tuple{Pace::Fast, 5, 15}, std::tuple{Pace::Slow, 20, 30}}) {
        enter("gravenhold1", "Room2");
        game().setNextLocation("Room1");
        // The second request replaces the first, both the room and the pace, so Room1 is never
        // shown.
        game().setNextLocation("Room3", pace);
        EXPECT_EQ(ticksUntil([&] { return game().location().name() != "Room2"; }), closing);
        EXPECT_EQ(ticksUntil([&] { return game().mouseActive; }), opening);
        EXPECT_EQ(game().location().name(), "Room3");
    }
    // An unknown name must be refused before anything has changed; otherwise the mouse would stay
    // off for a curtain that never comes.
    EXPECT_THROW(game().setNextLocation("Attic"), std::logic_error);
    EXPECT_TRUE(game().mouseActive);
}

TEST_F(Shell, TheCurtainFallsHoldsAndRisesTickByTick) {
    const auto timeline = [this](Pace pace) {
        enter("gravenhold2", "Base1");
        game().setNextLocation("Base2", pace);
        std::string values;
        // One value for each tick, with a star from the moment the new location is the current
        // one.
        while (game().changingLocations()) {
            session.wait(1);
            values += std::to_string(game().curtainNotAlpha()) + (game().location().name() == "Base2" ? "* " : " ");
        }
        return values;
    };
    EXPECT_EQ(timeline(Pace::Fast), "80 60 40 20 0* 0* 0* 0* 0* 0* 0* 0* 0* 0* 0* -20* -40* -60* -80* 100* ");
    // The slow curtain has the same shape in steps of 5: 19 ticks of falling, 11 at black, 19 of
    // rising and the last at 100. That makes 50, the 20 and 30 of the test before, as the fast one
    // makes 20 out of 5 and 15.
    std::string slow;
    for (int value = 95; value > 0; value -= 5) slow += std::to_string(value) + ' ';
    for (int tick = 0; tick < 11; ++tick) slow += "0* ";
    for (int value = -5; value > -100; value -= 5) slow += std::to_string(value) + "* ";
    EXPECT_EQ(timeline(Pace::Slow), slow + "100* ");
    EXPECT_TRUE(game().mouseActive);

    // Asked again while it holds at black, the curtain starts over from clear, and leaves from where it stands.
    game().setNextLocation("Base1");
    // Five ticks of closing and two at black, so Base1 is already the current location when the
    // next request comes.
    session.wait(7);
    game().setNextLocation("Base3");
    EXPECT_FALSE(game().mouseActive);
    session.wait(1);
    EXPECT_EQ(game().curtainNotAlpha(), 80);
    EXPECT_EQ(game().location().name(), "Base1");
    session.wait(4);
    EXPECT_EQ(game().location().name(), "Base3");
}

TEST_F(Shell, TimersFireInOrderOnTheTickClock) {
    std::string order;
    // A second is 30 ticks. The two short delays are 3.6 and 3.3 ticks, so they fall due between
    // the same two ticks, and the one asked for later still has to run first.
    game().delayedCall(1, [&] { order += "c"; });
    game().delayedCall(0.12, [&] { order += "b"; });
    game().delayedCall(0.11, [&] { order += "a"; });
    // The location is destroyed at the end of this statement, and its call must go with it. Half a
    // second would be over before "c" ends the wait, so a call that survived would show in the
    // text.
    std::make_unique<Location>(game(), Location::Setup{.picture = "black"_pic})->delayedCall(0.5, [&] {
        order += "gone";
    });
    EXPECT_EQ(ticksUntil([&] { return order.ends_with("c"); }), 30);
    EXPECT_EQ(order, "abc");
}

TEST_F(Shell, LayersLieInTheirOrder) {
    constexpr Point CORNER{200, 40};
    Location& location = stage("gravenhold3");
    GameElement& top = addSheet(location, 0xC8C8C8);
    // The red sheet is added last, but behindParticles puts it below the grey one.
    addSheet(location, 0xFF0000).behindParticles = true;
    EXPECT_EQ(shownAt(CORNER), 0xC8C8C8U);

    // Half light turns 200 into 99, which is 0x63. The sheet escapes it once beforeLight is set,
    // since it is then laid on after the light.
    location.ambientLight = 0.5;
    EXPECT_EQ(shownAt(CORNER), 0x636363U);
    top.beforeLight = true;
    EXPECT_EQ(shownAt(CORNER), 0xC8C8C8U);

    // The line covers the sheet in green until beforeJitter lifts the sheet above it as well.
    location.lines = {CORNER.y};
    EXPECT_EQ(shownAt(CORNER), 0x00FF00U);
    location.lines = {CORNER.y};
    top.beforeJitter = true;
    EXPECT_EQ(shownAt(CORNER), 0xC8C8C8U);

    // The curtain keeps 64% at its first step, and the gamma comes last of all.
    data().gamma = 1.5;
    game().setNextLocation("Black");
    // The first frame after the request has no curtain yet: 200 x 1.5 is 300, clamped to 255. In
    // the next, 64% of 200 is cut to 127, and 1.5 times that gives 190, which is 0xBE. Applying
    // the gamma before the curtain would give a darker grey.
    EXPECT_EQ(shownAt(CORNER), WHITE);
    EXPECT_EQ(shownAt(CORNER), 0xBEBEBEU);
}

TEST_F(Shell, ASheetOverTheLightStepsTwice) {
    int steps = 0;
    GameElement& lamp = addSheet(stage("gravenhold2"), WHITE);
    lamp.framesSet->sequences = {{.name = "count", .onProgress = [&] { ++steps; }}};
    lamp.show("count");
    lamp.beforeLight = true;
    session.wait(5);
    // Five ticks give ten steps, so a sequence shown on such a sheet runs at double speed.
    EXPECT_EQ(steps, 10);
}

TEST_F(Shell, TheFirstElementTakesTheClickAndEachOneThePress) {
    Location& location = stage("gravenhold2");
    std::string log;
    for (const char* name : {"a", "b", "P", "Q"}) {
        // The capital letters mark the spots that act on the press. All four cover the same place,
        // so only the kind of spot and the order of adding decide who acts.
        location.add<HotSpot>({.hitMap = "black"_hit,
                               .onPress = std::isupper(*name) != 0,
                               .effect = [&log, name](Point) { log += name; }});
    }
    // A tap that is over before the next tick.
    session.press();
    session.release();
    session.wait(3);
    // Both press spots hear the press, but the click goes to "a" alone, the first one added.
    EXPECT_EQ(log, "PQa");

    game().mouseActive = false;
    session.clickAt({9, 99});
    EXPECT_EQ(log, "PQa");
}

/// A hot spot that writes its letter when it acts on a press, and in lower case for a tick of a press that it only
/// hears as held.
class Probe : public HotSpot {
public:
    Probe(Location& location, HitMapName hitMap, Pressing pressing, char letter, std::string& log)
        : HotSpot(location, {.hitMap = hitMap,
                             .onPress = true,
                             .pressing = pressing,
                             .effect = [&log, letter](Point) { log += letter; }}),
          _log(log),
          _letter(letter) {}

    // Called instead of the effect when the press is only heard as held, so the case of a letter
    // tells the two apart.
    void held(Point /*at*/) override { _log += static_cast<char>(std::tolower(_letter)); }

private:
    std::string& _log;
    char _letter;
};

TEST_F(Shell, AHeldPressActsAsOftenAsTheElementsPressingSays) {
    Location& location = stage("gravenhold2");
    const Point left{4, 90};
    const Point right{235, 90};
    const Point between{120, 90};
    enum class Story { OnIt, OntoIt, OffAndBack, OnToTheOther, OntoItNeverRestedOn };
    struct Case {
        Pressing pressing;
        Story story;
        std::string_view log;
    };
    const Case cases[] = {
        {Pressing::EveryTick, Story::OnIt, "LLL"},
        {Pressing::EveryTick, Story::OntoIt, "LLL"},
        {Pressing::EveryTick, Story::OffAndBack, "LLL"},
        {Pressing::EveryTick, Story::OnToTheOther, "LRR"},
        {Pressing::EveryTick, Story::OntoItNeverRestedOn, "LLL"},
        // Ready again after any call without the press, each spot for itself.
        {Pressing::Latched, Story::OnIt, "Lll"},
        {Pressing::Latched, Story::OntoIt, "Lll"},
        {Pressing::Latched, Story::OffAndBack, "Lll"},
        {Pressing::Latched, Story::OnToTheOther, "LRr"},
        {Pressing::Latched, Story::OntoItNeverRestedOn, "lll"},
        // Done with the press for every spot, until the button goes down again.
        {Pressing::EndsPress, Story::OnIt, "L"},
        {Pressing::EndsPress, Story::OntoIt, "L"},
        {Pressing::EndsPress, Story::OffAndBack, "L"},
        {Pressing::EndsPress, Story::OnToTheOther, "L"},
        {Pressing::EndsPress, Story::OntoItNeverRestedOn, "L"},
    };
    // The button goes down before the first move, so the pointer must already rest where the story
    // begins.
    const auto holdAt = [this](std::initializer_list<std::pair<Point, int>> path) {
        session.press();
        for (const auto& [at, ticks] : path) {
            session.moveTo(at);
            session.wait(ticks);
        }
        session.release();
        session.wait(1);
    };
    for (const auto& [pressing, story, expected] : cases) {
        std::string log;
        auto& one = location.add<Probe>("wapoint_left"_hit, pressing, 'L', log);
        auto& other = location.add<Probe>("wapoint_right"_hit, pressing, 'R', log);
        // The stories only mean something if the two areas do not overlap and the point between
        // them belongs to neither.
        ASSERT_TRUE(location.marks(one, left) && !location.marks(one, between) && !location.marks(one, right));
        ASSERT_TRUE(location.marks(other, right) && !location.marks(other, between));
        // Resting on both spots with the button up makes the latched ones ready. The last story
        // leaves this out, and there a latched spot hears the press only as held: "lll" instead of
        // "Lll".
        if (story != Story::OntoItNeverRestedOn) restOn({left, right});
        restOn({story == Story::OnIt || story == Story::OffAndBack || story == Story::OnToTheOther ? left : between});
        switch (story) {
            case Story::OnIt:
                holdAt({{left, 3}});
                break;
            case Story::OntoIt:
            case Story::OntoItNeverRestedOn:
                holdAt({{between, 1}, {left, 3}});
                break;
            case Story::OffAndBack:
                holdAt({{left, 1}, {between, 1}, {left, 2}});
                break;
            case Story::OnToTheOther:
                holdAt({{left, 1}, {right, 2}});
                break;
        }
        EXPECT_EQ(log, expected) << static_cast<int>(pressing) << " in story " << static_cast<int>(story);
        // The probes stay in the location after this round, but the text they write to ends with
        // it. They must be switched off before the next round presses the button.
        one.active = other.active = false;
    }
}

TEST_F(Shell, NoClickComesFromOutsideThePicture) {
    // Beside the picture every hit map reads as hot, so any click that got through would act or move.
    const auto clickOutside = [this](Point at) { session.clickAt(at); };
    // The press starts inside the picture and the button is let go outside, so the release is what
    // must not count.
    const auto dragOut = [this](Point at) {
        session.moveTo({100, 130});
        session.press();
        session.wait(1);
        session.moveTo(at);
        session.release();
    };
    for (const auto& gesture : {std::function<void(Point)>(clickOutside), std::function<void(Point)>(dragOut)}) {
        // 240 and 180 are the first column and row past the picture, so an off-by-one in the
        // bounds would show here.
        for (const Point outside : {Point{-2, 90}, Point{240, 90}, Point{120, 180}, Point{300, -40}}) {
            enter("gravenhold1", "Room2");
            session.forget();
            gesture(outside);
            session.wait(3);
            EXPECT_FALSE(game().changingLocations()) << outside.x << ',' << outside.y;
            EXPECT_FALSE(session.said("fireplace")) << outside.x << ',' << outside.y;
        }
    }
}

TEST_F(Shell, OnlyEpisode3TakesColoursAsHot) {
    Bitmap colours({3, 1}, opaque(WHITE));
    colours.setPixel({0, 0}, 0x00FF00);
    colours.setPixel({1, 0}, 0x010000);
    const HitMap map(colours);
    for (const auto& [module, expected] : {std::pair{"gravenhold2", "---x"}, std::pair{"gravenhold3", "xx-x"}}) {
        Location& location = stage(module);
        auto& spot = location.add<GameElement>("spot");
        spot.hitBmD = &map;
        spot.active = true;
        std::string hot;
        // The fourth column lies beside the map and reads as hot in both episodes. White is cold
        // in both, while green and the nearly black red are hot only in the third.
        for (int x = 0; x < 4; ++x) hot += location.elementAt({x, 0}) != nullptr ? 'x' : '-';
        EXPECT_EQ(hot, expected);
    }
    // The stage is still that of gravenhold3, the last round of the loop, where green also points
    // the cursor to the right.
    EXPECT_EQ(game().location().cursorActiveDir({0, 0}), HitMap::Mark::Right);
}

TEST_F(Shell, AnAchievementIsReportedOnceARunAndACompletionIsStoredFirst) {
    enter("gravenhold3", "Corridor1");
    auto& ship = dynamic_cast<gravenhold3::Game&>(game());
    // With the first two episodes complete, finishing the third also completes the set, which
    // GH_OMNIFOLD stands for.
    data().complete1 = data().complete2 = 1;
    std::vector<std::string> reports;
    // The record is read from the store at the moment of the report. A 1 shows that the completion
    // was already written, so stopping right after the report could not lose it.
    session.launcher().onAchievement = [&](std::string_view id) {
        const Json stored = session.store().read("tinmarrow_gravenhold_omnifold");
        reports.push_back(std::string(id) + " with " + stored.value("complete3", Json(0)).dump());
    };
    ship.hullMedal();
    ship.hullMedal();
    ship.escapeMedal();
    ship.truthMedal();
    EXPECT_EQ(reports, (std::vector<std::string>{"GH3_HULL with 0", "GH_OMNIFOLD with 1", "GH3_ESCAPE with 1",
                                                 "GH_OMNIFOLD with 1", "GH3_TRUTH with 1"}));

    // After a restart the medal is reported once more, as a launcher may have missed it, while
    // complete3 comes back from the store.
    session.restart();
    enter("gravenhold3", "Corridor1");
    dynamic_cast<gravenhold3::Game&>(game()).hullMedal();
    EXPECT_TRUE(session.earned("GH3_HULL"));
    EXPECT_EQ(data().complete3, 1);
}

TEST_F(Shell, TheClockOnTheMapTurnsYellowAtFourHoursAndRedAtOne) {
    constexpr std::array<Rgb, 3> COLOURS{WHITE, 0xFFFF00, 0xFF0000};
    enter("gravenhold2", "Map");
    session.moveTo({120, 170});
    // The pairs stand on either side of the limits: 241 is still white and 240 yellow, 61 still
    // yellow and 60 red.
    for (const auto& [minutes, expected] : {std::pair{241, 0}, std::pair{240, 1}, std::pair{61, 1}, std::pair{60, 2}}) {
        dynamic_cast<gravenhold2::Game&>(game()).gameData().minutes = minutes;
        data().panic = 0;
        session.wait(25);
        std::array<int, 3> counts{};
        for (int y = 0; y < Inventory::HEIGHT; ++y) {
            for (int x = 0; x < SCENE_SIZE.width; ++x) {
                const auto found = std::ranges::find(COLOURS, game().frame().getPixel({x, y}));
                if (found != COLOURS.end()) ++counts[found - COLOURS.begin()];
            }
        }
        // Only pixels of exactly these three colours are counted. The clock's colour must be the
        // commonest of them, and more than 20 pixels rule out a few stray ones.
        EXPECT_EQ(std::ranges::max_element(counts) - counts.begin(), expected) << minutes;
        EXPECT_GT(counts[expected], 20) << minutes;
    }
}

TEST_F(Shell, EachModuleRegistersItsLocationsInTheOrderThatSavedGamesHold) {
    // Saved games hold a room as its place in this list: Corridor3 is 12 in gravenhold3. A name
    // put in, taken out or moved would make older saves open another room, and the camera table is
    // read by the same index.
    const std::vector<std::pair<const char*, std::string>> registries{
        {"Hub", "Black BlackLoad MainMenu Options Credits Tinmarrow Quorrel"},
        {"gravenhold1",
         "Black Tinmarrow MainMenu Room1 Room2 Outside Cellar Journal Journal2 Room3 Room4 Intro Finish Moon "
         "Transformation Results2 Options Credits Quit"},
        {"gravenhold2",
         "Black Tinmarrow MainMenu Options Credits Achievements Base1 Base2 Base3 Outside0 Outside1 Outside2 Map "
         "Crashsite Shop1 Shop2 Shop3 Shop4 Gasstation1 Gasstation2 Gasstation3 Church1 Church2 Decision "
         "ResultsStart ResultWin Piwnica StartScreen GameOver"},
        {"gravenhold3",
         "Black MainMenu Options Credits Decision ResultsStart ResultWin StartScreen GameOver Airlock Corridor1 "
         "Corridor2 Corridor3 Corridor3b Corridor4 EscapePod Bridge EngineeringDoor1 EngineeringDoor2 Retrospect1 "
         "Retrospect4 Engineering1 Lab1 Recepie Lab2 Toilet Quarters1 Quarters2 Tileroom2 Pad Bedroom Airlock2 "
         "Space Engineering2 Engineering3 Memory Retrospect2 Retrospect3"},
    };
    for (const auto& [module, names] : registries) {
        enter(module, "Black");
        std::string registered;
        for (const auto& location : game().locations())
            registered += (registered.empty() ? "" : " ") + location->name();
        EXPECT_EQ(registered, names) << module;
    }
}

TEST(Minutes, ReadInTheirEpisodesWords) {
    // The time left keeps its zero parts, as in "0 hours 59 minutes", while taskLength drops them,
    // so 60 is just "1 hour". For 421 minutes, 7 hours and 1 minute before 20:00 is 12:59.
    const std::vector<std::pair<std::string, std::string>> cases{
        {gravenhold3::howMuchLeft(60), "1 hour 0 minutes"},
        {gravenhold3::howMuchLeft(121), "2 hours 1 minute"},
        {gravenhold3::howMuchLeft(59), "0 hours 59 minutes"},
        {gravenhold3::howMuchLeft(1), "0 hours 1 minute"},
        {gravenhold2::howMuchLeft(421), "12:59 (7 hours and 1 minute left)"},
        {hoursAndMinutes(5, " and "), "0 hours and 5 minutes"},
        {hoursAndMinutes(120, " and "), "2 hours and 0 minutes"},
        {taskLength(1), "1 minute"},
        {taskLength(60), "1 hour"},
        {taskLength(61), "1 hour and 1 minute"},
        {taskLength(135), "2 hours and 15 minutes"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(RowWobble, ChangesShapeOnTick220AndThenEvery400) {
    RowWobble wobble;
    Bitmap frame(SCENE_SIZE);
    Random random;
    int changes = 0;
    for (int tick = 1; tick < 5000; ++tick) {
        const int before = wobble.mode();
        wobble.apply(frame, {120, 45}, 1, random);
        if (wobble.mode() == before) continue;
        // Changes may come only at ticks 220, 620, 1020 and so on, up to 4620.
        EXPECT_EQ(tick % 400, 220);
        ++changes;
    }
    // That makes twelve chances within the loop. More than five must show, so an effect that never
    // changes its shape cannot pass.
    EXPECT_GT(changes, 5);
}

}  // namespace
}  // namespace gh
