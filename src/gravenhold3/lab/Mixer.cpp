/*
 * Runs a console that turns three ingredients into one mixture. Ingredients are poured into three
 * slots, a start and a confirming second click add the slots up, and a flask then collects the
 * result. The state lives in the game data: labOption is the page, component1 to component3 are
 * the slots, and mixture and mixtureTaken are the outcome. Slots fill from the first and are
 * emptied together, and the checks that look at the first or the third slot alone rely on that.
 */
#include "gravenhold3/lab/Mixer.h"

#include <algorithm>
#include <array>

#include "gravenhold3/kinds/ConsoleOption.h"
#include "gravenhold3/kinds/ConsoleScreen.h"

namespace gh::gravenhold3 {
namespace {

constexpr int RUN_MINUTES = 15;

// The formulas are the six different orders of 0, 1 and 2, so the contents of a slot tell which
// ingredient it holds, and pourIn() can spot a repeat by formula alone. A new row needs a formula
// of its own.
const Ingredient INGREDIENTS[] = {
    {"detergent", {0, 1, 2}, &GameData::detergentTaken, &GameData::analisedDetergent},
    {"acid", {2, 1, 0}, &GameData::acidTaken, &GameData::analisedAcid},
    {"drug", {0, 2, 1}, &GameData::drugsTaken, &GameData::analisedDrugs},
    {"vodka", {1, 2, 0}, &GameData::vodkaTaken, &GameData::analisedAlcohol},
    {"plant", {2, 0, 1}, &GameData::plantTaken, &GameData::analisedPlant, "herb"_snd, "herb"_snd},
    {"blood", {1, 0, 2}, &GameData::bloodTaken, &GameData::analisedBlood},
};

/// In the order in which they fill.
std::array<Formula*, 3> slots(GameData& data) {
    return {&data.component1, &data.component2, &data.component3};
}

/// The first slot with these contents, if any.
Formula* slotWith(GameData& data, const Formula& contents) {
    for (Formula* slot : slots(data)) {
        if (*slot == contents) return slot;
    }
    return nullptr;
}

bool loaded(const GameData& data) {
    return data.component3 != NOTHING;
}

void emptySlots(GameData& data) {
    for (Formula* slot : slots(data)) *slot = NOTHING;
}

// Adds place by place, so the pouring order does not matter: detergent, acid and drug add {2, 4,
// 3} to NOTHING. Different sets can meet in one sum: detergent, vodka and plant add {3, 3, 3}, and
// so do acid, drug and blood.
Formula sumOfSlots(GameData& data) {
    Formula sum = NOTHING;
    for (const Formula* slot : slots(data)) std::ranges::transform(sum, *slot, sum.begin(), std::plus{});
    return sum;
}

class Lab1Mixer : public ConsoleScreen {
public:
    explicit Lab1Mixer(Location& lab)
        : ConsoleScreen(lab, {.name = "Lab1Mixer",
                              .sheet = "lab_mixer"_pic,
                              .hitMap = "lab_mixer_HM"_hit,
                              .caption = "Centrifugal mixer. I can use it to mix components.",
                              .when = [this] { return data().labOption == MixerPage::Off; },
                              .frame = [this] { return frame(); },
                              .wake = [this] { data().labOption = MixerPage::Components; }}) {}

private:
    enum Frame { Empty, Done, OneFilled, TwoFilled, ThreeFilled, Confirm, Off };

    // The page is tested before the slots, so a console that is off looks off even with components
    // inside. The slots are then tested from the last to the first, and the highest full one
    // decides.
    Frame frame() const {
        if (data().labOption == MixerPage::Off) return Off;
        if (data().labOption == MixerPage::Question) return Confirm;
        if (data().labOption == MixerPage::Done) return Done;
        if (loaded(data())) return ThreeFilled;
        if (data().component2 != NOTHING) return TwoFilled;
        return data().component1 != NOTHING ? OneFilled : Empty;
    }

    // The flask comes first because fillFlask() has its own answers for it. After that, an
    // existing mixture blocks both the console and the pouring. While there is room, an item that
    // is no ingredient is ignored.
    void use(Point at) override {
        if (game.holding("flask")) {
            fillFlask(at);
        } else if (data().mixture != NOTHING) {
            say(data().mixtureTaken ? "I already have a mixture." : "The mixture is ready.");
        } else if (game.selectedItem.empty()) {
            ConsoleScreen::use(at);
        } else if (loaded(data())) {
            say("There is no more room for components...");
        } else if (const Ingredient* ingredient = heldIngredient(game)) {
            pourIn(*ingredient, at);
            coolDown(*this, 0.5);
        }
    }

    // The refusals leave the flask in hand. The mixture stays recorded after it is taken, and
    // mixtureTaken is what stops a second filling.
    void fillFlask(Point at) {
        if (data().mixture == NOTHING) return say("It's not ready yet...");
        if (data().mixtureTaken) return say("There is nothing left.");
        say("I've taken the mixture.");
        game.inventory.removeItem("flask");
        game.play("glass"_snd);
        game.play("pour"_snd);
        game.inventory.addItem(game.itemFlaskFull, at);
        data().mixtureTaken = true;
        coolDown(*this, 1);
    }

    void pourIn(const Ingredient& ingredient, Point at) {
        if (slotWith(data(), ingredient.formula)) return say("I've already added this.");
        game.useUpHeldItem();
        data().*ingredient.held = false;
        // use() lets nothing through to here once the third slot is full, so the search for an
        // empty slot below finds one; with three full slots it would return null.
        game.play(ingredient.mixSound);
        *slotWith(data(), NOTHING) = ingredient.formula;
        if (ingredient.item == "blood") game.inventory.addItem(game.itemFlask, at);
    }
};

/// Asks for confirmation, and at the second click runs the mixer.
void start(Screen& lab) {
    GameData& data = lab.data();
    if (data.labOption == MixerPage::Components) {
        lab.game.play("computer_click1"_snd);
        data.labOption = MixerPage::Question;
    } else if (lab.game.passTime(RUN_MINUTES) > 0) {
        // Reached only if passTime() returns a positive number; otherwise the slots and the
        // question stay as they are. The sum has to be taken before the slots are emptied, or
        // there would be nothing left to add.
        lab.game.play("computer_click1"_snd);
        lab.game.play("mixer"_snd);
        data.mixture = sumOfSlots(data);
        emptySlots(data);
        data.labOption = MixerPage::Done;
        lab.updateElements();
        lab.game.goThroughBlack(lab.name(), Pace::Slow);
    }
}

void goBack(Game& game) {
    // A reference into the game data, so the old page is read into cancelled before it is
    // overwritten. The question leads back to the components, and the other pages switch the
    // console off.
    MixerPage& page = game.gameData().labOption;
    const bool cancelled = page == MixerPage::Question;
    game.play(cancelled ? "computer_click1"_snd : "computer_click2"_snd);
    page = cancelled ? MixerPage::Components : MixerPage::Off;
}

}  // namespace

const Ingredient* heldIngredient(const Game& game) {
    const auto found = std::ranges::find(INGREDIENTS, game.selectedItem, &Ingredient::item);
    return found == std::end(INGREDIENTS) ? nullptr : found;
}

void addMixer(Screen& lab) {
    // Copied into the other conditions, because this local ends with the function. The lab is held
    // by reference and has to outlive its options.
    const auto on = [&lab](MixerPage page) { return lab.data().labOption == page; };
    const auto canClear = [&lab, on] { return on(MixerPage::Components) && lab.data().component1 != NOTHING; };
    const auto canStart = [&lab, on] {
        return loaded(lab.data()) && (on(MixerPage::Components) || on(MixerPage::Question));
    };

    lab.add<Lab1Mixer>();
    lab.add<ConsoleOption>(
        {.name = "LabComputer1", .hitMap = "lab_mixer_opt1_HM"_hit, .when = canClear, .effect = [&lab](Point) {
             // Gives no items back. pourIn() has already cleared their held flags, so their
             // sources can hand out more.
             emptySlots(lab.data());
         }});
    lab.add<ConsoleOption>({.name = "LabComputer2",
                            .hitMap = "lab_mixer_opt2_HM"_hit,
                            .sound = {},
                            .when = canStart,
                            .effect = [&lab](Point) { start(lab); }});
    lab.add<ConsoleOption>({.name = "LabComputer3",
                            .hitMap = "lab_mixer_opt3_HM"_hit,
                            .sound = {},
                            .when = [on] { return !on(MixerPage::Off); },
                            .effect = [&lab](Point) { goBack(lab.game); }});
}

}  // namespace gh::gravenhold3
