/*
 * Drives one set of planks through two flags of the record: lay() sets placed, use() clears it and
 * may set nailed, and update() derives the look and the clickable state from both.
 */
#include "gravenhold1/hut/Planks.h"

namespace gh::gravenhold1 {

Planks::Planks(Location& location, Setup setup)
    : ElementOf(location, {.name = setup.name, .hitMap = setup.hitMap}), _planks(std::move(setup)) {
    setSheet(_planks.sheet, {{"taken", 0}, {"present", 1}, {"nailed", 2}});
}

void Planks::lay() {
    data().*_planks.placed = true;
    game.inventory.removeItem("planks");
    game.play("soundLogs"_snd);
    update();
}

void Planks::update() {
    const bool nailed = data().*_planks.nailed;
    // Nailed planks take no clicks, so nailing cannot be undone here.
    active = !nailed && data().*_planks.placed;
    if (nailed) {
        show("nailed");
    } else {
        show(active ? "present" : "taken");
    }
}

void Planks::use(Point at) {
    // Nailing and taking back both end the loose state, so placed is cleared before the branch and
    // at most one flag stays set.
    data().*_planks.placed = false;
    if (game.holding("hammer")) {
        data().*_planks.nailed = true;
        game.inventory.removeItem("hammer");
        game.play("soundNailed"_snd);
    } else {
        game.inventory.addItem(game.itemPlanks, at);
        game.play("soundLogs"_snd);
        if (_planks.onTakenBack) _planks.onTakenBack();
    }
    update();
}

}  // namespace gh::gravenhold1
