#pragma once

#include "gravenhold2/Clock.h"
#include "shell/Game.h"

namespace gh::gravenhold2 {

class Game : public GameWith<GameData> {
public:
    /// Where an icon starts its flight when it comes from no place in the scene.
    static constexpr Point BY_THE_BAR{20, 20};
    static constexpr int SPEECH_HOLD = 60;

    explicit Game(Host& launcher);

    /// Spends minutes and returns what is left. At 0 the night falls, wherever `returnLocation` says the player is.
    int passTime(int minutes);
    /// Asks whether to use an item at that point of the scene. After a No it flies back into the bar from there.
    void askToUse(InventoryItem& item, Point at, std::string question, Callback onYes);
    /// The same for a task, whose cost it tells. After a Yes, `done` runs if the daylight lasts for it.
    void askTask(InventoryItem& item, Point at, std::string question, Task task, Callback done);
    /// Takes a tool off the bar and lets it fly back in at the end.
    void putBack(InventoryItem& item, Point from);
    /// Shows someone's words in the scene, with the middle of their top edge at that point.
    void speak(std::string_view words, Point at, int hold = SPEECH_HOLD);

    void survivorMedal() { awardCompletion("GH2_SURVIVOR", &GameData::complete2); }
    void saviorMedal() { award("GH2_SAVIOR"); }
    void governorMedal() { award("GH2_GOVERNOR"); }
    void mercifulMedal() { award("GH2_MERCIFUL"); }
    void shadowMedal() { award("GH2_SHADOW"); }
    void lone_wolfMedal() { award("GH2_LONE"); }

    void refreshItems() override;
    bool narrating() const override;

    InventoryItem& itemClock = registerItem("time", "Time left", "icons/clock"_pic);
    InventoryItem& itemFriend1 = registerItem("friend1", "Jeremy", "icons/friend1"_pic);
    InventoryItem& itemFriend2 = registerItem("friend2", "Father Bernard", "icons/friend2"_pic);
    InventoryItem& itemOptions = registerItem("options", "[Game options]", "icons/cogwheel"_pic);
    InventoryItem& itemDrug = registerItem("drug", "painkillers", "icons/drug"_pic, "glass"_snd);
    InventoryItem& itemShovel = registerItem("shovel", "a shovel", "icons/shovel"_pic, "pickaxe01"_snd);
    InventoryItem& itemMcutter = registerItem("mcutter", "a metal cutter", "icons/mcutter"_pic, "pyk"_snd);
    InventoryItem& itemCanister = registerItem("canister", "a full fuel canister", "icons/canister"_pic, "can"_snd);
    InventoryItem& itemCanisterEmpty =
        registerItem("canisterEmpty", "an empty fuel canister", "icons/canister"_pic, "can"_snd);
    InventoryItem& itemCamera =
        registerItem("camera", "an instant camera... no batteries", "icons/polaroid"_pic, "pyk"_snd);
    InventoryItem& itemPhoto = registerItem("photo", "a photo", "icons/photo"_pic, "paper01"_snd);
    InventoryItem& itemCamera2 =
        registerItem("camera2", "an instant camera with batteries", "icons/polaroid"_pic, "pyk"_snd);
    InventoryItem& itemVodka = registerItem("vodka", "a bottle of alcohol", "icons/vodka"_pic, "glass"_snd);
    InventoryItem& itemRurka = registerItem("rurka", "a rubber hose", "icons/rurka"_pic, "pyk"_snd);
    InventoryItem& itemAxe = registerItem("axe", "An axe", "icons/axe"_pic, "pickaxe01"_snd);
    InventoryItem& itemBranches = registerItem("branches", "some pointy sticks", "icons/sticks"_pic, "herb"_snd);
    InventoryItem& itemGlasses = registerItem("glasses", "a pair of glasses", "icons/glasses"_pic, "pyk"_snd);
    InventoryItem& itemCart =
        registerItem("cart", "a shopping cart for heavy items", "icons/cart"_pic, "cart_sound"_snd);
    InventoryItem& itemCoin = registerItem("coin", "a coin", "icons/coin"_pic, "ding02"_snd);
    InventoryItem& itemGun = registerItem("gun", "a gun", "icons/gun"_pic, "gunhandle"_snd);
    InventoryItem& itemBullets = registerItem("bullets", "a bullet", "icons/gun"_pic, "shells"_snd);
    InventoryItem& itemCement = registerItem("cement", "a bag of cement", "icons/cement"_pic, "cloth01"_snd);
    InventoryItem& itemBricks = registerItem("bricks", "some bricks", "icons/bricks"_pic, "rockbutton"_snd);
    InventoryItem& itemWire = registerItem("wire", "a reel of wire fence", "icons/wire"_pic, "cart_sound"_snd);
    InventoryItem& itemBatteries = registerItem("batteries", "batteries", "icons/batteries"_pic, "rockbutton"_snd);
    InventoryItem& itemWater = registerItem("water", "a bottle of water", "icons/water"_pic, "can"_snd);
    InventoryItem& itemWires = registerItem("wires", "a pair of wires", "icons/wires"_pic, "pyk"_snd);
    InventoryItem& itemKey = registerItem("key", "a key", "icons/key2"_pic, "keypick01"_snd);

private:
    void beforeFrame() override;
    void afterFrame() override;
    bool useItem(InventoryItem& clicked) override;
    void askToWait();
    /// Leaves the move to the night's first screen to the caller.
    void beginNight();

    /// The counts that the labels of the clock, the gun and the bullets were last written for.
    std::optional<std::array<int, 3>> _labelledCounts;
};

}  // namespace gh::gravenhold2
