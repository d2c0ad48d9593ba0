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

}  // namespace
}  // namespace gh::gravenhold3
