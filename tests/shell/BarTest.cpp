/*
 * Checks how items are laid out in the bar, how they fly to their slots, when the bar hides and
 * which item a click takes. The first tests work on a bare inventory filled by the fixture, and
 * the later ones play in real rooms. The modules have their own slot rules, so the expected
 * numbers belong to a module and a count of items.
 */
#include "support/Playing.h"

namespace gh {
namespace {

// The inventory refers to the fixture's items and does not own them. They have to outlive it, and
// a second call of filled makes an earlier inventory unusable, because the vector is assigned
// anew.
class Bar : public Playing<> {
protected:
    /// A bar of this many items under a module's rule, the options and the pinned item first.
    Inventory filled(std::string_view module, std::size_t count) {
        enter(module, "Black");
        Inventory inventory(game().rules.slots);
        _items.assign(count, {});
        // Two items are named here, so the count must be at least 2.
        _items[0].name = "options";
        _items[1].name = game().rules.slots.leftItem;
        for (InventoryItem& item : _items) inventory.addItem(item, {0, 0});
        inventory.arrangeItems();
        return inventory;
    }

private:
    std::vector<InventoryItem> _items;
};

TEST_F(Bar, SlotsSqueezeByEachModulesRule) {
    struct Case {
        const char* module;
        std::size_t count, index;
        int x;
    };
    // Some cases stand on both sides of the squeeze. In gravenhold3 the pinned item is at 0 and
    // index 5 is four steps of 16 further, at 64, with 14 items; one more item pulls it in to 57.
    // In gravenhold2 the same step comes between 13 and 14.
    for (const Case& c : std::initializer_list<Case>{{"gravenhold1", 3, 0, 222},
                                                     {"gravenhold1", 16, 2, 16},
                                                     {"gravenhold1", 16, 5, 59},
                                                     {"gravenhold2", 13, 5, 64},
                                                     {"gravenhold2", 14, 5, 60},
                                                     {"gravenhold2", 40, 11, 16},
                                                     {"gravenhold3", 14, 5, 64},
                                                     {"gravenhold3", 15, 5, 57},
                                                     {"gravenhold3", 15, 1, 0}}) {
        EXPECT_EQ(filled(c.module, c.count).items[c.index]->target.x, c.x)
            << c.module << ' ' << c.count << ' ' << c.index;
    }
}

TEST_F(Bar, AnItemFliesStraightToItsSlot) {
    InventoryItem item;
    item.aquire({120, 120}, {32, 0});
    std::vector<Point> path;
    // Positions are noted after each step, so path[0] is already one step on the way: 6 left and 8
    // up, a distance of 10. The limit of 99 ends the loop if the item never lands.
    while (item.isBusy() && path.size() < 99) {
        item.control();
        path.push_back(item.position);
    }
    ASSERT_EQ(path.size(), 14U);
    EXPECT_EQ(path[0], (Point{114, 112}));
    EXPECT_EQ(path[2], (Point{102, 96}));
    EXPECT_EQ(path[12], (Point{42, 15}));
}

TEST_F(Bar, HidesAfterThirtyStillTicksButNotWhileAnItemIsCarried) {
    Inventory inventory = filled("gravenhold3", 3);
    // The third item is still away from its slot, so none of these 99 ticks counts towards hiding.
    for (int tick = 0; tick < 99; ++tick) inventory.hide();
    EXPECT_FALSE(inventory.hidden());
    // Once the item lies in its slot the count starts from nothing: after 30 calls the bar still
    // shows, and the next one hides it.
    inventory.items[2]->position = inventory.items[2]->target;
    for (int tick = 0; tick < 30; ++tick) inventory.hide();
    EXPECT_FALSE(inventory.hidden());
    inventory.hide();
    EXPECT_TRUE(inventory.hidden());
}

TEST_F(Bar, EveryItemOfACrowdedBarCanBePicked) {
    enter("gravenhold3", "Corridor1");
    game().emptyInventory();
    session.give("options");
    session.give("myself");
    for (const InventoryItem& item : game().items()) {
        // The bar is filled to 22 items so that the slots crowd together. The pad is left out
        // because choosing it leads away to its own location.
        if (bar().size() < 22 && item.name != "pad") session.give(item.name);
    }
    for (const std::string& id : bar()) {
        if (id == "options" || id == "myself") continue;
        play("item " + id);
        EXPECT_EQ(game().selectedItem, id);
        play("click 120,17");
    }
}

TEST_F(Bar, AClickWhereTwoSlotsOverlapTakesBothAndEpisode1CarriesOnlyTheLater) {
    for (const auto& [module, room, bothMarked] :
         {std::tuple{"gravenhold1", "Room2", false}, std::tuple{"gravenhold3", "Corridor1", true}}) {
        enter(module, room);
        for (const InventoryItem& item : game().items()) {
            // Up to 24 items squeeze the slots until neighbours overlap, which the search below
            // depends on.
            if (item.pickSound && bar().size() < 24) session.give(item.name);
        }
        std::vector<InventoryItem*> hit;
        // The pointer moves right one pixel at a time until two slots hold it. The bar gets 40
        // ticks to settle at each place, and the half added to the coordinates tests the middle of
        // the pixel.
        for (int x = 60; x < 200 && hit.size() != 2; ++x) {
            session.moveTo({x, 8});
            session.wait(40);
            hit.clear();
            for (InventoryItem* item : game().inventory.items) {
                if (item->slotHolds({x + 0.5, 8.5})) hit.push_back(item);
            }
        }
        ASSERT_EQ(hit.size(), 2U) << module;
        session.press();
        session.wait(1);
        session.release();
        session.wait(1);
        // The hits were collected in bar order, so hit[1] is the later item. It becomes the
        // selected one in both episodes; they differ in whether the earlier one is marked too.
        EXPECT_EQ(game().selectedItem, hit[1]->name) << module;
        EXPECT_EQ(hit[0]->selected, bothMarked) << module;
        EXPECT_TRUE(hit[1]->selected) << module;
    }
}

TEST_F(Bar, BareBarDropsTheIconButKeepsTheSelection) {
    enter("gravenhold1", "Room2", {"logs"});
    play("item logs\n click 150,8");
    // The click on the empty part of the bar only unmarks the icon. The logs still count as
    // chosen, so the fireplace accepts them, and using them is what clears the selection.
    EXPECT_FALSE(game().inventory.find("logs")->selected);
    play("click ElementRoom2Fireplace\n expect data logsUsed true");
    EXPECT_EQ(game().selectedItem, "");
}

}  // namespace
}  // namespace gh
