#pragma once

#include "gravenhold3/GameData.h"
#include "shell/Game.h"

namespace gh::gravenhold3 {

/// Where the consoles and the pad show a reading of their own.
inline constexpr Point READOUT_POSITION{135, 70};

/// "1 hour 0 minutes".
std::string howMuchLeft(int airTime);

class Game : public GameWith<GameData> {
public:
    explicit Game(Host& launcher);

    /// Spends air and returns what is left. At 0 the move to the ending has begun; otherwise input is open again.
    int passTime(int minutes);
    /// Asks whether to do a task and tells its cost. After a Yes, `done` runs if the air lasts for it.
    Decision& askTask(std::string question, int minutes, Callback done);
    /// Opens the data pad on a page; it leads back to the current location.
    void openPad(PadPage page);
    /// Copies a log to the pad and opens it there.
    void downloadLog(PadPage log);
    /// Goes to a neighbouring room, with footsteps.
    void walkTo(std::string_view room);
    /// Shows what a machine has to say.
    void announce(std::string_view text, int hold = Label::DEFAULT_HOLD, Point at = READOUT_POSITION);
    /// Draws anew each digit of the door code that the player has not learned.
    void drawCode();
    /// One of the three bursts of static.
    void playCrackle(double volume);
    /// The player's icon without suit or glasses: bloodied once he knows the truth.
    void showBareFace();
    /// Puts the suit back into the bar, if it is being worn.
    void takeOffSuit();
    /// Either card opens the ship's ordinary locks.
    bool holdingCard() const { return holding("card1") || holding("card2"); }
    /// Takes the held item from the bar and from the pointer, where the rest of the press could use it again.
    void useUpHeldItem();
    /// Empties the flask, which flies back into the bar, and returns what it held.
    Formula pourMixture(Point from);

    void airlockMedal() { award("GH3_SPACED"); }
    void escapeMedal() { awardCompletion("GH3_ESCAPE", &GameData::complete3); }
    void truthMedal() { award("GH3_TRUTH"); }
    void hullMedal() { awardCompletion("GH3_HULL", &GameData::complete3); }
    void lostMedal() { awardCompletion("GH3_LOST", &GameData::complete3); }

    void showCaption(const GameElement& element, std::string_view caption, int hold) override;
    void refreshItems() override;
    bool narrating() const override;
    /// A save names the room being left but holds the state of the moment after, which may not be playable there.
    std::string resume(gh::GameData& record) const override;

    InventoryItem& itemOptions = registerItem("options", "[Game options]", "icons/cogwheel"_pic);
    InventoryItem& itemKey = registerItem("key", "A key", "icons/key2"_pic, "keypick01"_snd);
    InventoryItem& itemPad = registerItem("pad", "My personal data pad", "icons/padicon"_pic, "pyk"_snd);
    InventoryItem& itemPlasmaTorchFueled =
        registerItem("plasmaTorchFueled", "Fueled plasma torch", "icons/plasmatorchfueled"_pic, "pyk"_snd);
    InventoryItem& itemPlasmaFuel =
        registerItem("plasmaFuel", "Fuel for plasma torch", "icons/plasmafuel"_pic, "can"_snd);
    InventoryItem& itemPlasmaTorch =
        registerItem("plasmaTorch", "Plasma torch... no fuel", "icons/plasmatorch"_pic, "pyk"_snd);
    InventoryItem& itemMyself = registerItem("myself", "It's me", "icons/myself"_pic, "pyk"_snd);
    InventoryItem& itemIgniter = registerItem("igniter", "Portable igniter", "icons/igniter"_pic, "pyk"_snd);
    InventoryItem& itemCoil = registerItem("coil", "High voltage coil ZK-9", "icons/junk_coil"_pic, "pyk"_snd);
    InventoryItem& itemCondensator =
        registerItem("condensator", "High-density condensator", "icons/junk_condensator"_pic, "pyk"_snd);
    InventoryItem& itemFilter = registerItem("filter", "Magnetic filter", "icons/junk_filter"_pic, "pyk"_snd);
    InventoryItem& itemStabiliser =
        registerItem("stabiliser", "Flux stabiliser", "icons/junk_stabiliser"_pic, "pyk"_snd);
    InventoryItem& itemMicrochip =
        registerItem("microchip", "Data pad MK-II processor", "icons/microchip"_pic, "pyk"_snd);
    InventoryItem& itemDisc =
        registerItem("disc", "A disc labeled \"Workshop Blueprints\"", "icons/disc"_pic, "keycard"_snd);
    InventoryItem& itemFlask = registerItem("flask", "Empty flask", "icons/flask"_pic, "glass"_snd);
    InventoryItem& itemFlaskFull = registerItem("flaskFull", "Chemical mixture", "icons/flask_full"_pic, "glass"_snd);
    InventoryItem& itemVodka = registerItem("vodka", "A bottle of alcohol", "icons/vodka"_pic, "glass"_snd);
    InventoryItem& itemAcid = registerItem("acid", "A bottle of acid", "icons/acid"_pic, "glass"_snd);
    InventoryItem& itemDrug = registerItem("drug", "A vial of antibiotics", "icons/drug"_pic, "glass"_snd);
    InventoryItem& itemDetergent =
        registerItem("detergent", "A bottle of detergent", "icons/detergent"_pic, "glass"_snd);
    InventoryItem& itemGlasses = registerItem("glasses", "Protective glasses", "icons/glasses"_pic, "pyk"_snd);
    InventoryItem& itemKnife = registerItem("knife", "A knife", "icons/knife"_pic, "pickaxe01"_snd);
    InventoryItem& itemPlant = registerItem("plant", "Some plant leaves", "icons/plant"_pic, "herb"_snd);
    InventoryItem& itemBlood = registerItem("blood", "Blood sample", "icons/flask_blood"_pic, "glass"_snd);
    InventoryItem& itemCard1 = registerItem("card1", "Access card", "icons/keycard1"_pic, "keycard"_snd);
    InventoryItem& itemCard2 = registerItem("card2", "Captain's access card", "icons/keycard2"_pic, "keycard"_snd);
    InventoryItem& itemToolbox = registerItem("toolbox", "A toolbox", "icons/repairkit"_pic, "toolbox2"_snd);
    InventoryItem& itemSuit = registerItem("suit", "A space suit", "icons/suit"_pic, "cloth01"_snd);
    InventoryItem& itemGem = registerItem("gem", "A blue gem found in space", "icons/gem"_pic, "ding02"_snd);
    InventoryItem& itemGem2 = registerItem("gem2", "A small crystal that I coughed up", "icons/gem2"_pic, "ding02"_snd);
    InventoryItem& itemFuse = registerItem("fuse", "A fuse", "icons/fuse"_pic, "pyk"_snd);
    InventoryItem& itemPancakes =
        registerItem("pancakes", "A plate of pancakes a la Tomas Rencourt", "icons/pancakes"_pic, "meat"_snd);
    InventoryItem& itemRation = registerItem("ration", "Standard food ration", "icons/foodration"_pic, "pyk"_snd);
    InventoryItem& itemExplosives =
        registerItem("explosives", "Explosives, with no igniter", "icons/charges"_pic, "cloth01"_snd);
    InventoryItem& itemExplosives2 =
        registerItem("explosives2", "Strong explosives, with no igniter", "icons/charges"_pic, "cloth01"_snd);
    InventoryItem& itemBOmb = registerItem("bomb", "A bomb, ready to be armed.", "icons/bomb"_pic, "cloth01"_snd);
    InventoryItem& itemBOmb2 = registerItem("bomb2", "A powerful bomb", "icons/bomb"_pic, "cloth01"_snd);

private:
    void beforeFrame() override;
    void typeAirLeft(bool inBrackets);

    bool useItem(InventoryItem& clicked) override;
    void assemble(InventoryItem& one, InventoryItem& other, InventoryItem& result, bool GameData::*made,
                  SoundName sound);
    void reinforce(InventoryItem& charge, InventoryItem& stronger);
    void useOnSelf();
    void putOnGlasses();
    void putOnSuit();
    void drinkVodka();
    void decline(const char* text);
    void labelSelf(const char* text);

    std::optional<int> _airInText;
    std::string _airText;
    std::string _airTextInBrackets;
};

}  // namespace gh::gravenhold3
