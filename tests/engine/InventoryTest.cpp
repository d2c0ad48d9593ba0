/*
 * Checks how the inventory bar places its items and how they travel to their places. A test builds
 * an Inventory from a SlotRule and adds an item that it goes on holding itself, so it can read
 * what the bar does to it. The bar's calls set the item going, and flight then ticks it until it
 * rests and returns its path.
 */
#include "engine/Inventory.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

/// The positions that an item passes through until it rests, one a tick.
std::vector<Point> flight(InventoryItem& item) {
    std::vector<Point> path;
    // The cap of 99 ends the loop for an item that never comes to rest.
    while (item.isBusy() && path.size() < 99) {
        item.control();
        path.push_back(item.position);
    }
    return path;
}

TEST(Inventory, TheOptionsGlideFromTheirStartOnlyInTheHut) {
    const SlotRule hut{.optionsX = 222, .optionsStartSlot = 9, .pinnedItems = 3, .roomFor = 14, .squeezePerItem = 0.07};
    // From 144 to 224 is 80 pixels: 38 steps of 2 reach 220 and the 39th covers the last 4. The
    // other rule starts the item at its goal, so it has no flight.
    const std::vector<std::tuple<SlotRule, int, std::size_t>> cases{{hut, 144, 39}, {{.leftItem = "myself"}, 224, 0}};
    for (const auto& [rule, start, ticks] : cases) {
        Inventory bar(rule);
        InventoryItem options{.name = "options"};
        bar.addItem(options, {120, 120});
        EXPECT_EQ(options.position, (Point{start, 0}));
        const std::vector<Point> path = flight(options);
        EXPECT_EQ(path.size(), ticks) << start;
        if (!path.empty()) {
            EXPECT_EQ(path[0], (Point{start + 2, 0}));
        }
        EXPECT_EQ(options.position, (Point{224, 0}));
        bar.arrangeItems();
        EXPECT_EQ(options.target.x, rule.optionsX);
    }
}

TEST(Inventory, TheBarSlidesAwayAndBackInSevenTicks) {
    Inventory bar({});
    InventoryItem options{.name = "options"};
    bar.addItem(options, {});
    for (int tick = 0; tick < 31 && !bar.hidden(); ++tick) bar.hide();
    ASSERT_TRUE(bar.hidden());
    const std::vector<Point> away = flight(options);
    std::vector<int> rows;
    for (const Point point : away) rows.push_back(point.y);
    EXPECT_EQ(rows, (std::vector<int>{-2, -4, -6, -8, -10, -12, -16}));

    bar.show();
    EXPECT_FALSE(bar.hidden());
    EXPECT_EQ(flight(options).size(), 7U);
    EXPECT_EQ(options.position, (Point{224, 0}));
}

}  // namespace
}  // namespace gh
