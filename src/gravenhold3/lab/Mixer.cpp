#include "gravenhold3/lab/Mixer.h"

#include <algorithm>
#include <array>

#include "gravenhold3/kinds/ConsoleOption.h"
#include "gravenhold3/kinds/ConsoleScreen.h"
#include "gravenhold3/kinds/CoolDown.h"

namespace gh::gravenhold3 {
namespace {

constexpr int RUN_MINUTES = 15;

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
                              .frame = [this] { return frame(); }}) {}

private:
    enum Frame { Empty, Done, OneFilled, TwoFilled, ThreeFilled, Confirm, Off };

    Frame frame() const {
        if (data().labOption == MixerPage::Off) return Off;
        if (data().labOption == MixerPage::Question) return Confirm;
        if (data().labOption == MixerPage::Done) return Done;
        if (loaded(data())) return ThreeFilled;
        if (data().component2 != NOTHING) return TwoFilled;
        return data().component1 != NOTHING ? OneFilled : Empty;
    }

    void use(Point at) override {
        if (game.holding("flask")) {
            fillFlask(at);
        } else if (data().mixture != NOTHING) {
            say(data().mixtureTaken ? "I already have a mixture." : "The mixture is ready.");
        } else if (game.selectedItem.empty()) {
            game.play("computer_click2"_snd);
            data().labOption = MixerPage::Components;
            locationReference.updateElements();
        } else if (loaded(data())) {
            say("There is no more room for components...");
        } else if (const Ingredient* ingredient = heldIngredient(game)) {
            pourIn(*ingredient, at);
            coolDown(*this, 0.5);
        }
    }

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
        game.inventory.removeItem(ingredient.item);
        game.selectedItem.clear();
        data().*ingredient.held = false;
        game.play(ingredient.mixSound);
        *slotWith(data(), NOTHING) = ingredient.formula;
        if (ingredient.item == "blood") game.inventory.addItem(game.itemFlask, at);
    }
};

/// Asks for confirmation, and at the second click runs the mixer.
class StartOption : public Own<HotSpot> {
public:
    explicit StartOption(Location& lab) : ElementOf(lab, {.name = "LabComputer2", .hitMap = "lab_mixer_opt2_HM"_hit}) {}

    void update() override {
        const MixerPage page = data().labOption;
        active = loaded(data()) && (page == MixerPage::Components || page == MixerPage::Question);
    }

private:
    void use(Point /*at*/) override {
        if (data().labOption == MixerPage::Components) {
            turnTo(MixerPage::Question);
        } else if (game.passTime(RUN_MINUTES) > 0) {
            data().mixture = sumOfSlots(data());
            emptySlots(data());
            turnTo(MixerPage::Done);
            game.play("mixer"_snd);
            game.goThroughBlack("Lab1", Pace::Slow);
        }
    }

    void turnTo(MixerPage page) {
        game.play("computer_click1"_snd);
        data().labOption = page;
        locationReference.updateElements();
    }
};

}  // namespace

const Ingredient* heldIngredient(const Game& game) {
    const auto found = std::ranges::find(INGREDIENTS, game.selectedItem, &Ingredient::item);
    return found == std::end(INGREDIENTS) ? nullptr : found;
}

void addMixer(Screen& lab) {
    lab.add<Lab1Mixer>();
    lab.add<ConsoleOption>(
        {.name = "LabComputer1",
         .hitMap = "lab_mixer_opt1_HM"_hit,
         .when = [&lab] { return lab.data().labOption == MixerPage::Components && lab.data().component1 != NOTHING; },
         .effect = [&lab] { emptySlots(lab.data()); }});
    lab.add<StartOption>();
    lab.add<HotSpot>({.name = "LabComputer3",
                      .hitMap = "lab_mixer_opt3_HM"_hit,
                      .when = [&lab] { return lab.data().labOption != MixerPage::Off; },
                      .effect =
                          [&lab](Point) {
                              const bool cancelled = lab.data().labOption == MixerPage::Question;
                              lab.game.play(cancelled ? "computer_click1"_snd : "computer_click2"_snd);
                              lab.data().labOption = cancelled ? MixerPage::Components : MixerPage::Off;
                              lab.updateElements();
                          }});
}

}  // namespace gh::gravenhold3
