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

}  // namespace
}  // namespace gh::gravenhold3
