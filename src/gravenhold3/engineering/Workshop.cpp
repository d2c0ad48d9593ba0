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

struct Blueprint {
    const char* rowName;
    HitMapName row;
    WorkshopPage page;  ///< Where its print is confirmed.
    bool GameData::*printed;
    const char* itemId;
    bool onDisc = false;
};

/// The menu, from the bottom up.
constexpr Blueprint BLUEPRINTS[] = {
    {"EngiWorkshopComputer1", "eng_computer4_HM"_hit, Filter, &GameData::gotFilter, "filter"},
    {"EngiWorkshopComputer2", "eng_computer3_HM"_hit, Coil, &GameData::gotCoil, "coil"},
    {"EngiWorkshopComputer3", "eng_computer2_HM"_hit, Microchip, &GameData::gotChip, "microchip"},
    {"EngiWorkshopComputer4", "eng_computer1_HM"_hit, Stabiliser, &GameData::gotStabiliser, "stabiliser", true},
    {"EngiWorkshopComputer5", "eng_computer0_HM"_hit, Igniter, &GameData::gotIgniter, "igniter", true},
    {"EngiWorkshopComputer6", "eng_computer00_HM"_hit, Condensator, &GameData::gotCondensator, "condensator", true},
};

/// The design that is waiting to be confirmed, if one is.
const Blueprint* chosen(const GameData& data) {
    const auto found = std::ranges::find(BLUEPRINTS, data.workshopOption, &Blueprint::page);
    return found == std::end(BLUEPRINTS) ? nullptr : found;
}

Frame pageFrame(const GameData& data) {
    if (data.workshopOption == Off) return OFF;
    if (data.workshopOption == Menu) return data.discUsed ? WELCOME2 : WELCOME;
    return chosen(data) != nullptr ? CONFIRM : DONE;
}

void usePrinter(Screen& room) {
    Game& game = room.game;
    game.mouseDown = false;
    if (game.selectedItem.empty()) {
        game.play("computer_click3"_snd);
        room.data().workshopOption = Menu;
        game.lockInput(0.5);
        room.updateElements();
    } else if (game.holding("disc")) {
        game.inventory.removeItem("disc");
        room.data().discUsed = true;
        game.play("keycard"_snd);
        game.play("computer_click1"_snd);
        game.mainLabel.type("I've uploaded new blueprints...");
    }
}

class Printer : public ConsoleScreen {
public:
    explicit Printer(Screen& room)
        : ConsoleScreen(room, {.name = "Engi3Workshop",
                               .sheet = "eng_workshop"_pic,
                               .hitMap = "engineering_workshop_HM"_hit,
                               .caption = "Workshop station, a modern 3D-printing machine",
                               .when = consolesOff(room),
                               .frame = [&room] { return pageFrame(room.data()); },
                               .effect = [&room](Point) { usePrinter(room); }}) {}

    void update() override {
        if (data().workshopOption == Printing) data().workshopOption = Done;
        ConsoleScreen::update();
    }
};

/// A design on the menu. The filter's row is also the Print button of every design.
class BlueprintRow : public Own<HotSpot> {
public:
    BlueprintRow(Location& location, const Blueprint& blueprint)
        : ElementOf(location, {.name = blueprint.rowName, .hitMap = blueprint.row}), _blueprint(blueprint) {}

    void update() override {
        if (data().workshopOption == Menu) {
            active = !_blueprint.onDisc || data().discUsed;
        } else {
            active = _blueprint.page == Filter && chosen(data()) != nullptr;
        }
    }

private:
    void use(Point at) override {
        if (const Blueprint* confirmed = chosen(data())) {
            print(*confirmed, at);
        } else if (data().*_blueprint.printed) {
            say("I have already built this.");
        } else {
            game.play("computer_click2"_snd);
            data().workshopOption = _blueprint.page;
            locationReference.updateElements();
        }
    }

    void print(const Blueprint& blueprint, Point at) {
        if (game.passTime(PRINT_MINUTES) == 0) return;
        // This click saves the game, and the save must hold the part that the air has paid for.
        data().*blueprint.printed = true;
        InventoryItem& part = *std::ranges::find(game.items(), blueprint.itemId, &InventoryItem::name);
        locationReference.delayedCall(2, [this, &part, at] { game.inventory.addItem(part, at); });
        game.play("computer_click2"_snd);
        game.play("machine"_snd);
        data().workshopOption = Printing;
        game.goThroughBlack(locationReference.name(), Pace::Slow);
    }

    const Blueprint& _blueprint;
};

}  // namespace

void addWorkshop(Screen& room) {
    room.addOwn<Printer>(room);
    room.add<ConsoleOption>(
        {.name = "EngiWorkshopComputer0",
         .hitMap = "eng_computer5_HM"_hit,
         .when = [&room] { return room.data().workshopOption != Off; },
         .effect = [&room] { room.data().workshopOption = chosen(room.data()) != nullptr ? Menu : Off; }});
    for (const Blueprint& blueprint : BLUEPRINTS) room.add<BlueprintRow>(blueprint);
}

}  // namespace gh::gravenhold3
