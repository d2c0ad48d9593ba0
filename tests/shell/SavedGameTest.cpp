/*
 * Checks that saved games and preferences survive storing, and that damaged records never leave
 * the player without a game to continue or begin. The parameterised fixture starts a new game in
 * one episode, goes to a room and autosaves, so its tests begin with a sound record in the store.
 * They then alter the live data or the stored record, restart or load, and compare the outcome.
 * The last group plays single moves and checks whether leaving a room wrote a record.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "play/Monkey.h"
#include "support/Folders.h"
#include "support/Playing.h"

namespace gh {
namespace {

struct Episode {
    std::string number;
    std::string room;
    std::string achievement;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// messages.
void PrintTo(const Episode& episode, std::ostream* out) {
    *out << "episode" << episode.number;
}

class SavedGames : public Playing<>, public ::testing::WithParamInterface<Episode> {
protected:
    // NewGame is clicked before the jump so that the record is one of a started game. The members
    // module and record are declared further down, but are initialised before this body runs.
    SavedGames() {
        enter(module, "MainMenu");
        play("click NewGame\n reach StartScreen");
        enter(module, GetParam().room);
        game().autosave();
    }

    Json stored() const { return session.store().read(record)["gameData"]; }

    // The record is replaced as a whole, so a field that is not given is really absent after the
    // restart. The session ends up in the main menu, where Continue and NewGame can be tried.
    void restartWith(const Json& fields) {
        session.store().write(record, {{"gameData", fields}});
        session.restart();
        enter(module, "MainMenu");
    }

    /// The same field with another value of its type.
    static Json changed(const Json& value) {
        // For example, true becomes false, 3 becomes 4.0, which compares equal to 4, and an array
        // is cut to its first element. An array must not be empty, as front() is undefined on an
        // empty one.
        if (value.is_boolean()) return !value.get<bool>();
        if (value.is_number()) return value.get<double>() + 1;
        return value.is_string() ? Json("other") : Json::array({value.front()});
    }

    const std::string module = "gravenhold" + GetParam().number;
    // Built from module, so it must stay declared after it.
    const std::string record = "tinmarrow_" + module;
};

// The list holds names separated by white space, in any order. A field that is added, removed or
// renamed without changing the list fails here, as records already stored use the old names.
TEST_P(SavedGames, KeepTheirFieldNames) {
    std::ifstream list(testing::sourceFolder() / "tests" / "shell" / ("stored-fields-" + GetParam().number + ".txt"));
    // The record needs a name of its own because items() only refers to it, and a temporary would
    // be gone before the loop ran.
    const Json fields = stored();
    std::set<std::string> names;
    for (const auto& field : fields.items()) names.insert(field.key());
    EXPECT_EQ(names, std::set(std::istream_iterator<std::string>(list), {}));
}

TEST_P(SavedGames, EveryFieldComesBackAsItWasSaved) {
    Json fields = stored();
    for (Json& value : fields) value = changed(value);
    // currentLocation alone is put back to its live value; the other fields go in as changed.
    fields["currentLocation"] = data().currentLocation;
    data().readJson(fields);
    game().savePrefs();
    game().save();
    EXPECT_EQ(stored(), fields);
    // Without a new game in between, the live record would still hold these fields, and a load
    // that did nothing would pass.
    game().newGame();
    game().load();
    EXPECT_EQ(data().toJson(), fields);
}

// Only the live flag is cleared, so canContinue must turn false while the store still says true.
// Loading brings the stored flag back.
TEST_P(SavedGames, ContinueFollowsTheLiveRecordButLoadsTheStoredOne) {
    data().gameStarted = false;
    EXPECT_FALSE(game().canContinue());
    EXPECT_EQ(stored()["gameStarted"], true);
    game().load();
    EXPECT_TRUE(game().canContinue());
}

TEST_P(SavedGames, OneThatCannotBeResumedKeepsOnlyItsAchievements) {
    const Json sound = stored();
    // Each fault is merged into an otherwise sound record, so a refusal can have only that one
    // cause: an index out of range, a name in place of an index, a room that cannot be resumed, or
    // arrays that do not fit.
    std::vector<Json> faults{{{"savedLocation", -1}},
                             {{"savedLocation", 99}},
                             {{"savedLocation", "Base1"}},
                             {{"savedLocation", game().indexOf("Decision")}}};
    // These fields are tried only in an episode whose record has a mixture.
    if (sound.contains("mixture")) faults.insert(faults.end(), {{{"mixture", {1, 2}}}, {{"locationsCameras", {0}}}});
    for (const Json& fault : faults) {
        Json fields = sound;
        fields.update(fault);
        fields[GetParam().achievement] = true;
        restartWith(fields);
        // Continue must be cold, yet the achievement set in the refused record must still be there
        // after a new game.
        play("expect cold Continue\n click NewGame\n expect data " + GetParam().achievement + " true");
    }
}

// The sound record can serve as the expected result because it comes from a game just begun, in
// which these fields still have their initial values. Whole records are compared, so a field
// unknown to an episode must not turn up in its data either.
TEST_P(SavedGames, MissingAndMistypedFieldsTakeTheirInitialValues) {
    const Json sound = stored();
    Json fields = sound;
    fields.erase("zombies");
    fields.update({{"endLocation", 7},
                   {"startZombies", 1e30},
                   {"ending", "yes"},
                   {"friendGadki", Json::array()},
                   {"friendGadki2", {1}}});
    restartWith(fields);
    game().load();
    // The current room is not under test, so it is made equal before the comparison.
    data().currentLocation = sound["currentLocation"];
    EXPECT_EQ(data().toJson(), sound);
}

/// A record cut short, with a byte changed, or with some of the fields at that place given odd values.
std::string mutated(const Json& sound, const Json::json_pointer& fields, int round, Random& random,
                    const std::function<void(Json&)>& afterwards = {}) {
    static const std::vector<Json> oddValues{-1,         0,     1,   2,    5,     9,       11, 52,    999999,
                                             -999999,    1e300, 0.5, true, false, nullptr, "", "Pad", Json::array(),
                                             {9, -9, 99}};
    const auto below = [&](const auto& range) { return random.below(static_cast<int>(range.size())); };
    std::string text = sound.dump();
    // The new length is below the old one, so at least one byte is always lost.
    if (round % 3 == 0) {
        text.resize(below(text));
    } else if (round % 3 == 1) {
        text[below(text)] = static_cast<char>(random.below(256));
    } else {
        Json content = sound;
        Json& changed = content[fields];
        // Places are drawn with repetition, so some fields may be hit twice and others stay sound.
        for (int i = 0; i < 40; ++i) *std::next(changed.begin(), below(changed)) = oddValues[below(oddValues)];
        // This runs after the odd values are in, so what it sets is final.
        if (afterwards) afterwards(content);
        text = content.dump();
    }
    return text;
}

/// Both the preferences and the saved game are damaged at once.
TEST_P(SavedGames, MutatedRecordsNeverStopTheGame) {
    constexpr const char* PREFERENCES = "tinmarrow_gravenhold_omnifold";
    game().savePrefs();
    const Json soundGame = session.store().read(record);
    const Json soundPreferences = session.store().read(PREFERENCES);
    ASSERT_TRUE(soundPreferences.contains("gamma"));
    Random random;
    // A bad savedLocation would have the record refused at once. An index within range lets more
    // of the damaged records be continued, so that their other odd fields are played with.
    const auto aRoom = [&](Json& content) {
        content["gameData"]["savedLocation"] = random.below(static_cast<int>(game().locations().size()));
    };
    for (int round = 0; round < 1000; ++round) {
        const std::string gameText = mutated(soundGame, "/gameData"_json_pointer, round, random, aRoom);
        // Dividing the round by 3 pairs each kind of damage with each other kind within nine
        // rounds: round 5 gives the game odd values (5 % 3 = 2) and changes a byte of the
        // preferences (5 / 3 = 1).
        const std::string preferencesText = mutated(soundPreferences, Json::json_pointer(), round / 3, random);
        SCOPED_TRACE(gameText + "\n" + preferencesText);
        // The text goes straight to the file because the store writes Json, and this may no longer
        // parse. The temporary stream closes at the end of the statement, so the file is complete
        // before the restart.
        std::ofstream(session.store().folder() / (record + ".json")) << gameText;
        std::ofstream(session.store().folder() / (std::string(PREFERENCES) + ".json")) << preferencesText;
        session.restart();
        session.launcher().loadEpisode(std::stoi(GetParam().number));
        EXPECT_GE(data().volume, 0);
        EXPECT_LE(data().volume, 1);
        EXPECT_GE(data().gamma, Preferences::DARKEST);
        EXPECT_LE(data().gamma, Preferences::BRIGHTEST);
        // Either outcome is allowed for a damaged record, but the one that the game offers must
        // work.
        if (game().canContinue()) {
            play("await MainMenu\n click Continue\n reach Black");
            playAtRandom(session, round, 10);
        } else {
            play("await MainMenu\n click NewGame\n reach StartScreen");
        }
    }
}

using Autosave = Playing<>;

/// Ways with a caption go on the press, before the click, and are saved all the same.
TEST_F(Autosave, AMoveThatLeavesARoomSavesItAsTheRoomLeft) {
    struct Case {
        const char* module;
        const char* room;
        const char* command;
        bool saves;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"gravenhold2", "Base1", "click Base1Waypoint1", true},
             {"gravenhold2", "Base1", "set baseDoorOpen true\n click Base1Waypoint2", true},
             {"gravenhold2", "Base3", "set baseHatchUnlocked true\n set baseHatchOpen true\n click Hatch", true},
             {"gravenhold2", "Shop1", "set gotCar true\n click ShopCar", true},
             {"gravenhold2", "Base1", "item options", false},
             {"gravenhold2", "Base1", "item time", false},
             {"gravenhold3", "Corridor1", "click Corridor1Waypoint1", true},
             {"gravenhold3", "Quarters2",
              "set codeDone true\n click Quarters2WaypointRoom\n wait 5\n click Quarters2WaypointRoom", true},
             {"gravenhold3", "Corridor1", "item pad", false},
             {"gravenhold3", "Space", "click SpaceWaypoint", false}}) {
        // The item commands below need their item in the bar, and it differs between the modules.
        enter(c.module, c.room, {std::string_view(c.module) == "gravenhold2" ? "time" : "pad"});
        const std::string record = std::string("tinmarrow_") + c.module;
        // Emptied after entering the room, so that a gameData found later can only come from the
        // move.
        session.store().write(record, Json::object());
        play(std::string(c.command) + "\n wait 1");
        // After one tick the move must still be under way, which shows that the record was written
        // on leaving and not on arrival.
        ASSERT_TRUE(game().changingLocations()) << c.command;
        const Json stored = session.store().read(record);
        EXPECT_EQ(stored.contains("gameData"), c.saves) << c.module << ' ' << c.command;
        // EXPECT_EQ does not stop the test, and reading a missing key of a const Json is
        // undefined, so the key is checked again.
        if (c.saves && stored.contains("gameData")) {
            EXPECT_EQ(stored["gameData"]["savedLocation"], game().indexOf(c.room)) << c.command;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, SavedGames,
                         ::testing::Values(Episode{"2", "Base1", "achWolf"}, Episode{"3", "Corridor1", "achTruth"}));

}  // namespace
}  // namespace gh
