/*
 * Declares the module's game object, which owns the rules for using items and holds a reference to
 * each item it registers. The shell drives it through the overrides, and they work on the GameData
 * record and the bar. Registering an item does not put it in the bar: a day starts with three of
 * them.
 */
#pragma once

#include "gravenhold1/GameData.h"
#include "shell/Game.h"

namespace gh::gravenhold1 {

class Game : public GameWith<GameData> {
public:
    explicit Game(Host& launcher);

    /// Makes the hut and the night's screens, or replaces them by fresh ones.
    void buildPlayLocations();
    /// Replaces the bar by the one that a day starts with.
    void resetInventory();
    // True for a few seconds after a line about a used item, so that the label of the item under
    // the pointer does not replace it.
    bool itemLabelsPaused() const override { return _itemCooldown; }

    // Initializers run in the order of declaration, after the base class is ready, so moving a
    // line changes the order of registration. The first string is the name by which the rules look
    // an item up, as in holding("rope").
    InventoryItem& itemOptions = registerItem("options", "[Game options]", "icons/cogWheel"_pic);
    // Clicked to use the held item on oneself. sayOfSelf replaces this label for a while.
    InventoryItem& itemRodora = registerItem("rodora", "You [DROP ITEM TO USE ON YOURSELF] ", "icons/rodora"_pic);
    // A click on it leads to the Finish location, unless the meat and potion rule applies first.
    InventoryItem& itemTime = registerItem("time", "Wait till dusk [FINISH GAME WHEN READY]", "icons/time"_pic);
    // The icon follows ropeUsed while the game runs, as that of the chain follows chainUsed.
    InventoryItem& itemRope = registerItem("rope", "A strong rope", "icons/rope"_pic, "soundRustle01"_snd);
    InventoryItem& itemChain =
        registerItem("chain", "A chain. Old and rusty, but strong", "icons/chain"_pic, "soundChain"_snd);
    InventoryItem& itemAxe =
        registerItem("axe", "An axe. A bit rusty but still sharp", "icons/axe"_pic, "soundAxe"_snd);
    InventoryItem& itemHammer = registerItem("hammer", "A hammer and some nails", "icons/nails"_pic, "soundAxe"_snd);
    InventoryItem& itemPlanks = registerItem("planks", "Planks", "icons/planks"_pic, "soundLogs"_snd);
    InventoryItem& itemHerb = registerItem("herb", "A herb", "icons/herb"_pic, "soundHerb"_snd);
    InventoryItem& itemSpice = registerItem("spice", "A spice", "icons/spice"_pic, "soundSpice"_snd);
    InventoryItem& itemRoot = registerItem("root", "A root", "icons/root"_pic, "soundHerb"_snd);
    InventoryItem& itemShroom = registerItem("shroom", "A mushroom", "icons/shroom"_pic, "soundMeat"_snd);
    // The member and the registered name differ: look it up as "bottle".
    InventoryItem& itemGlass = registerItem("bottle", "A glass bottle", "icons/bottle"_pic, "soundGlass"_snd);
    InventoryItem& itemMeat = registerItem("meat", "A piece of meat", "icons/meat"_pic, "soundMeat"_snd);
    // Taken from the bar by either use, on the meat or on oneself, so one potion serves once.
    InventoryItem& itemPotion = registerItem("potion", "A potion", "icons/potion"_pic, "soundGlass"_snd);
    InventoryItem& itemKey1 = registerItem("key1", "A key", "icons/key1"_pic, "soundKey"_snd);
    InventoryItem& itemKey2 = registerItem("key2", "A small key", "icons/key2"_pic, "soundKey"_snd);
    InventoryItem& itemLogs =
        registerItem("logs", "Logs of wood. A bit mossy here and there", "icons/logs"_pic, "soundLogs"_snd);
    InventoryItem& itemTinderbox =
        registerItem("tinderbox", "Tinderbox. I can light fire with it.", "icons/tinderbox"_pic, "soundBox"_snd);

private:
    void beforeFrame() override;
    bool useItem(InventoryItem& clicked) override;
    void useOnSelf();
    void sayOfSelf(const char* text);
    void pauseItemLabels(double seconds);

    // Set by pauseItemLabels and cleared by its delayed call.
    bool _itemCooldown = false;
};

}  // namespace gh::gravenhold1
