/*
 * Runs a 3D-printing console as a small state machine held in `workshopOption`. Waking the Printer
 * sets Menu, a row of the menu sets a design's page, and confirming there calls print(), which
 * sets Printing; the Printer's next update makes that Done. The rows and the page's picture work
 * out their state from that field and `discUsed`, so a change shows once the room's elements are
 * updated. ConsoleOption asks for that after an effect, unless the location is changing.
 */
#include <algorithm>

#include "gravenhold3/engineering/Consoles.h"
#include "gravenhold3/kinds/ConsoleOption.h"
#include "gravenhold3/kinds/ConsoleScreen.h"

namespace gh::gravenhold3 {
namespace {

using enum WorkshopPage;

constexpr int PRINT_MINUTES = 40;

/// The frames of the console's sheet. The second menu has the designs from the disc.
enum Frame { WELCOME, WELCOME2, CONFIRM, DONE, OFF = 11 };

// `printed` points at a member of GameData, so the same code can read and set the flag of
// whichever design it is given.
struct Blueprint {
    const char* rowName;
    HitMapName row;
    bool GameData::*printed;
    const char* itemId;
    WorkshopPage page;  ///< Where its print is confirmed.
    bool onDisc = false;
};

/// The menu, from the bottom up.
constexpr Blueprint BLUEPRINTS[] = {
    {"EngiWorkshopComputer1", "eng_computer4_HM"_hit, &GameData::gotFilter, "filter", Filter},
    {"EngiWorkshopComputer2", "eng_computer3_HM"_hit, &GameData::gotCoil, "coil", Coil},
    {"EngiWorkshopComputer3", "eng_computer2_HM"_hit, &GameData::gotChip, "microchip", Microchip},
    {"EngiWorkshopComputer4", "eng_computer1_HM"_hit, &GameData::gotStabiliser, "stabiliser", Stabiliser, true},
    {"EngiWorkshopComputer5", "eng_computer0_HM"_hit, &GameData::gotIgniter, "igniter", Igniter, true},
    {"EngiWorkshopComputer6", "eng_computer00_HM"_hit, &GameData::gotCondensator, "condensator", Condensator, true},
};

/// The design that is waiting to be confirmed, if one is.
const Blueprint* chosen(const GameData& data) {
    // Off, Menu, Printing and Done belong to no entry, so the search runs to the end and gives
    // null for them.
    const auto found = std::ranges::find(BLUEPRINTS, data.workshopOption, &Blueprint::page);
    return found == std::end(BLUEPRINTS) ? nullptr : found;
}

Frame pageFrame(const GameData& data) {
    if (data.workshopOption == Off) return OFF;
    if (data.workshopOption == Menu) return data.discUsed ? WELCOME2 : WELCOME;
    return chosen(data) != nullptr ? CONFIRM : DONE;
}

void insertDisc(Game& game) {
    game.endPress();
    if (!game.holding("disc")) return;
    game.inventory.removeItem("disc");
    game.gameData().discUsed = true;
    game.play("keycard"_snd);
    game.play("computer_click1"_snd);
    game.mainLabel.type("I've uploaded new blueprints...");
}

class Printer : public ConsoleScreen {
public:
    explicit Printer(Screen& room)
        : ConsoleScreen(room, {.name = "Engi3Workshop",
                               .sheet = "eng_workshop"_pic,
                               .hitMap = "engineering_workshop_HM"_hit,
                               .caption = "Workshop station, a modern 3D-printing machine",
                               .when = consolesOff(room),
                               .frame = [this] { return pageFrame(data()); },
                               .sound = "computer_click3"_snd,
                               .pause = 0.5,
                               .wake = [this] { data().workshopOption = Menu; },
                               .withItem = [this] { insertDisc(game); }}) {}

    void update() override {
        if (data().workshopOption == Printing) data().workshopOption = Done;
        ConsoleScreen::update();
    }
};

void print(Screen& room, const Blueprint& blueprint, Point at) {
    Game& game = room.game;
    // Nothing here has been changed yet, so on zero the design stays on its confirm page.
    if (game.passTime(PRINT_MINUTES) == 0) return;
    // This click saves the game, and the save must hold the part that the air has paid for.
    room.data().*blueprint.printed = true;
    // `itemId` must match a name in game.items(), since the result is dereferenced as it stands.
    InventoryItem& part = *std::ranges::find(game.items(), blueprint.itemId, &InventoryItem::name);
    room.delayedCall(2, [&game, &part, at] { game.inventory.addItem(part, at); });
    game.play("computer_click2"_snd);
    game.play("machine"_snd);
    room.data().workshopOption = Printing;
    game.goThroughBlack(room.name(), Pace::Slow);
}

/// A design on the menu. The filter's row is also the Print button of every design.
void addDesign(Screen& room, const Blueprint& design) {
    const auto onMenu = [&room] { return room.data().workshopOption == Menu; };
    // On the menu, a design from the disc needs `discUsed`. On a confirm page the filter's row
    // alone remains: with Coil chosen it is shown, and a click on it prints the coil.
    const auto shown = [&room, &design, onMenu] {
        if (onMenu()) return !design.onDisc || room.data().discUsed;
        return design.page == Filter && chosen(room.data()) != nullptr;
    };
    // Refuses on the menu alone. On a confirm page this row acts for the chosen design, and a
    // filter already built must not block the coil's print.
    const auto refusal = [&room, &design, onMenu] {
        return onMenu() && room.data().*design.printed ? "I have already built this." : "";
    };
    // The lambdas keep `design` by reference after this function returns, so it must live as long
    // as they do, as the entries of BLUEPRINTS do.
    const auto choose = [&room, &design](Point at) {
        if (const Blueprint* confirmed = chosen(room.data())) return print(room, *confirmed, at);
        room.game.play("computer_click2"_snd);
        room.data().workshopOption = design.page;
    };
    room.add<ConsoleOption>({.name = design.rowName,
                             .hitMap = design.row,
                             .sound = {},
                             .when = shown,
                             .refusal = refusal,
                             .effect = choose});
}

}  // namespace

void addWorkshop(Screen& room) {
    room.addOwn<Printer>(room);
    // Goes one step back: from a design's page to the menu, and from the menu or the finished page
    // to Off.
    room.add<ConsoleOption>(
        {.name = "EngiWorkshopComputer0",
         .hitMap = "eng_computer5_HM"_hit,
         .when = [&room] { return room.data().workshopOption != Off; },
         .effect = [&room](Point) { room.data().workshopOption = chosen(room.data()) != nullptr ? Menu : Off; }});
    for (const Blueprint& design : BLUEPRINTS) addDesign(room, design);
}

}  // namespace gh::gravenhold3
