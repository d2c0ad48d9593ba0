#include <algorithm>
#include <map>
#include <set>

#include "gravenhold3/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold3 {
namespace {

using Layout = Playing<Game>;

bool overlap(const Location& room, const Element& one, const Element& other) {
    for (int y = 0; y < SCENE_SIZE.height; ++y) {
        for (int x = 0; x < SCENE_SIZE.width; ++x) {
            if (room.marks(one, {x, y}) && room.marks(other, {x, y})) return true;
        }
    }
    return false;
}

// Calls `check` with each listed room and the position of its way down in the room's list, and counts them all.
template <typename Check>
void forEachWayDown(Game& game, const std::map<std::string, std::string>& waysDown, Check check) {
    int checked = 0;
    for (const auto& room : game.locations()) {
        const auto way = waysDown.find(room->name());
        if (way == waysDown.end()) continue;
        ++checked;
        const auto& elements = room->elements();
        const auto found = std::ranges::find(elements, way->second, [](const auto& element) { return element->name; });
        ASSERT_NE(found, elements.end()) << way->second;
        check(*room, found);
    }
    EXPECT_EQ(checked, static_cast<int>(waysDown.size()));
}

// Unlike a click, a press goes to everything under the pointer.
TEST_F(Layout, NoPressReachesTwoThings) {
    const std::set<std::string> uncoveredLater{"CorridorKey", "Engineering1Cool"};
    enter("gravenhold3", "Corridor1");
    for (const auto& room : game().locations()) {
        std::vector<const Element*> earlier;
        for (const auto& element : room->elements()) {
            if (!element->autoAction || uncoveredLater.contains(element->name)) continue;
            for (const Element* other : earlier) {
                EXPECT_FALSE(overlap(*room, *element, *other)) << element->name << " and " << other->name;
            }
            earlier.push_back(element.get());
        }
    }
}

// The bar takes the top rows of the scene, and a press there must not reach the room as well.
TEST_F(Layout, NothingPressedLiesUnderTheBar) {
    constexpr int BAR_HEIGHT = 16;
    const std::set<std::string> wholeScene{"EngineeringDoor2ParticleClicker"};
    enter("gravenhold3", "Corridor1");
    for (const auto& room : game().locations()) {
        if (!room->inventoryEnabled) continue;
        for (const auto& element : room->elements()) {
            if (!element->autoAction || wholeScene.contains(element->name)) continue;
            for (int y = 0; y < BAR_HEIGHT; ++y) {
                for (int x = 0; x < SCENE_SIZE.width; ++x) {
                    if (room->marks(*element, {x, y})) {
                        ADD_FAILURE() << room->name() << ": " << element->name << " at " << x << "," << y;
                        x = SCENE_SIZE.width;
                        y = BAR_HEIGHT;
                    }
                }
            }
        }
    }
}

// The release of the press that wakes a console is a click on whatever lies under the pointer by then.
TEST_F(Layout, NoConsoleIsWokenOnOneOfItsRows) {
    // The rows of each console's first page.
    const std::map<std::string, std::vector<std::string>> rowsOf{
        {"Engi3LifeControl", {"EngiLifeComputer0", "EngiLifeComputer1", "EngiLifeComputer2", "EngiLifeComputer3"}},
        {"Engi3Workshop",
         {"EngiWorkshopComputer0", "EngiWorkshopComputer1", "EngiWorkshopComputer2", "EngiWorkshopComputer3",
          "EngiWorkshopComputer4", "EngiWorkshopComputer5", "EngiWorkshopComputer6"}},
        {"Lab1Mixer", {"LabComputer1", "LabComputer2", "LabComputer3"}},
    };
    enter("gravenhold3", "Corridor1");
    int consoles = 0;
    for (const auto& room : game().locations()) {
        const auto named = [&room](const std::string& name) {
            const auto found =
                std::ranges::find(room->elements(), name, [](const auto& element) { return element->name; });
            return found == room->elements().end() ? nullptr : found->get();
        };
        for (const auto& [console, rows] : rowsOf) {
            const Element* screen = named(console);
            if (screen == nullptr) continue;
            ++consoles;
            for (const std::string& row : rows) {
                const Element* spot = named(row);
                ASSERT_NE(spot, nullptr) << row;
                EXPECT_FALSE(overlap(*room, *screen, *spot)) << console << " and " << row;
            }
        }
    }
    EXPECT_EQ(consoles, 3);
}

// The text line takes the bottom rows, where a caption would hide a way that lay only there.
TEST_F(Layout, EveryWayDownCanBeTakenAboveTheTextLine) {
    constexpr int TEXT_LINE = 164;
    constexpr int BAR_HEIGHT = 16;
    const std::map<std::string, std::string> waysDown{
        {"Airlock", "AirlockWaypointInt"},
        {"Airlock2", "Airlock2Waypoint1"},
        {"Space", "SpaceWaypoint"},
        {"EngineeringDoor1", "EngineeringDoor1Exit"},
        {"EngineeringDoor2", "EngineeringDoor2Exit"},
        {"Engineering3", "Engineering3Waypoint1"},
        {"Lab1", "Lab1Waypoint1"},
        {"Recepie", "Lab1Recepie2"},
        {"Tileroom2", "ElementTileroom2Waypoint1"},
    };
    enter("gravenhold3", "Corridor1");
    forEachWayDown(game(), waysDown, [&](const Location& room, auto found) {
        const auto& elements = room.elements();
        // Whatever comes before the way in the list would take the click, lit or not.
        const auto firstHere = [&](Point at) {
            return std::none_of(elements.begin(), found, [&](const auto& earlier) { return room.marks(*earlier, at); });
        };
        int open = 0;
        for (Point at{0, BAR_HEIGHT}; at.y < TEXT_LINE; ++at.y) {
            for (at.x = 0; at.x < SCENE_SIZE.width; ++at.x) {
                if (room.marks(**found, at) && firstHere(at)) ++open;
            }
        }
        EXPECT_GE(open, 8 * 8) << room.name() << ": " << (*found)->name;
    });
}

// The ways down share one hot area, so where it rises above the text line it must not take the click from a thing
// further down the list. The mess hall's darkness, which answers everywhere while the room is unlit, is meant to yield.
TEST_F(Layout, NoWayDownCoversWhatComesAfterIt) {
    constexpr int TEXT_LINE = 164;
    const std::map<std::string, std::string> waysDown{
        {"Airlock2", "Airlock2Waypoint1"},   {"Engineering3", "Engineering3Waypoint1"}, {"Lab1", "Lab1Waypoint1"},
        {"Quarters1", "Quarters1Waypoint1"}, {"EscapePod", "EscapepodWaypoint1"},
    };
    enter("gravenhold3", "Corridor1");
    forEachWayDown(game(), waysDown, [&](const Location& room, auto found) {
        for (auto later = std::next(found); later != room.elements().end(); ++later) {
            if ((*later)->name == "Quarters1Darkness") continue;
            int shared = 0;
            for (Point at; at.y < TEXT_LINE; ++at.y) {
                for (at.x = 0; at.x < SCENE_SIZE.width; ++at.x) {
                    if (room.marks(**found, at) && room.marks(**later, at)) ++shared;
                }
            }
            EXPECT_EQ(shared, 0) << room.name() << ": " << (*later)->name;
        }
    });
}

}  // namespace
}  // namespace gh::gravenhold3
