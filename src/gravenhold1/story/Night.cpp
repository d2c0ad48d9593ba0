/*
 * Turns the state of the day into nine lines of story and a score. waking, rope, chain, meat and
 * poison each pick one line by the flags in GameData, with the stamina it costs, while wayOut
 * picks two that belong together. staminaAfter subtracts the points of the lines told so far, and
 * aftermath turns what is left into victims and closing text. Nothing is stored here, so the same
 * data gives the same story again.
 */
#include "gravenhold1/story/Night.h"

namespace gh::gravenhold1 {
namespace {

constexpr int FULL_STAMINA = 100;
constexpr int STAMINA_PER_VICTIM = 10;

constexpr NightLine BREAKS_THE_LOCK{"It took him some time to break the lock.", 20};
constexpr NightLine FINDS_IT_UNLOCKED{"Opening it was easy as it wasn't locked.", 5};

// The root cancels the potion: with both used the line costs nothing, with the potion alone 15.
NightLine waking(const GameData& data) {
    if (!data.potionSelfUsed) return {"The werewolf was hungry, craving for flesh."};
    if (data.rootUsed) return {"The weakening potion didn't work at all."};
    return {"He was feeling a bit dizzy, but not much.", 15};
}

NightLine rope(const GameData& data) {
    if (data.ropeUsed) return {"He bit off the rope that was restraining him.", 10};
    return {"He looked around the hut, sniffing."};
}

NightLine chain(const GameData& data) {
    if (data.chainUsed) return {"Then he struggled with a chain for a while.", 15};
    return {"Then he started looking for a way out..."};
}

NightLine meat(const GameData& data) {
    if (data.meatUsed) return {"The meat on a hook provided distraction...", 5};
    return {"He was very furious and hungry."};
}

// Carries on the sentence begun by meat, so it must come right after it and test meatUsed first.
// Poisoned meat costs 20, on top of the 5 for the meat itself, unless the root was used.
NightLine poison(const GameData& data) {
    if (!data.meatUsed) return {"He wanted to get out of this hut fast."};
    if (!data.potionMeatUsed) return {"...but not for long. He ate it fast."};
    if (data.rootUsed) return {"...while the weakening potion didn't work."};
    return {"...but after eating it, he felt very dizzy.", 20};
}

// A lock counts only on something closed: open costs 0 even if locked, closed 5, closed and locked
// 20.
NightLine forcing(bool closed, bool locked) {
    if (!closed) return {"It wasn't even closed..."};
    return locked ? BREAKS_THE_LOCK : FINDS_IT_UNLOCKED;
}

NightLine pushing(bool closed) {
    if (closed) return {"It only took a push to open it.", 5};
    return {"In fact, it wasn't closed at all."};
}

struct WayOut {
    NightLine choice;
    NightLine effort;
};

/// The beast always takes the weaker of the door and the window.
WayOut wayOut(const GameData& data) {
    // Ramming costs 30, and the lock is added to it. The window is chosen only if it alone is
    // unlocked, for 30 + 5 = 35. With both locked it is the door, for 30 + 20 = 50.
    if (data.doorBlocked && data.windowBoarded) {
        if (data.doorLocked && !data.windowLocked)
            return {{"He started ramming the blocked window.", 30}, FINDS_IT_UNLOCKED};
        return {{"He started ramming the blocked door.", 30}, data.doorLocked ? BREAKS_THE_LOCK : FINDS_IT_UNLOCKED};
    }
    if (data.windowBoarded) {
        return {{"The window was blocked, so he tried the door."}, forcing(data.doorClosed, data.doorLocked)};
    }
    if (data.doorBlocked || data.doorBoarded) {
        return {{"The door was blocked, so he tried the window."}, forcing(data.windowClosed, data.windowLocked)};
    }
    // From here on nothing is blocked or boarded, so only the locks and whether things are closed
    // still matter.
    if (data.doorLocked && data.windowLocked)
        return {{"He approached the door and began ramming it."}, BREAKS_THE_LOCK};
    // Both being locked was dealt with above, so the window is unlocked here and pushing need not
    // ask about its lock.
    if (data.doorLocked) return {{"He noticed the window wasn't locked."}, pushing(data.windowClosed)};
    if (data.windowLocked) return {{"He noticed the door wasn't properly locked."}, pushing(data.doorClosed)};

    constexpr NightLine NO_LOCKS{"Neither door nor window was locked."};
    // An open door or window costs nothing, so both are looked at before the 5 for a closed pair.
    if (!data.doorClosed) return {NO_LOCKS, {"The door wasn't even closed."}};
    if (!data.windowClosed) return {NO_LOCKS, {"The window wasn't even closed."}};
    return {NO_LOCKS, {"Both were closed, but it didn't stop him.", 5}};
}

// The limits are tried from the highest down, so the first match wins: 7 victims make a carnage.
std::string title(int victims) {
    if (victims >= 10) return "A BLOOD BATH";
    if (victims >= 8) return "A SLAUGHTER";
    if (victims >= 6) return "A CARNAGE";
    if (victims >= 5) return "A MASSACRE";
    if (victims >= 3) return "A NIGHT OF TERROR";
    return "A FRIGHTFUL NIGHT";
}

// No victims is still an attack: a stamina of 5 gives 5 / 10 = 0 dead, and one villager bitten.
std::string attack(int victims) {
    if (victims == 0) return "The werewolf attacked the village but luckily didn't kill anyone. That was a miracle.";
    if (victims == 1) return "The werewolf attacked and killed one person. The poor soul didn't have a chance.";
    return "The werewolf attacked the village and killed " + std::to_string(victims) + " people, " +
           (victims <= 3 ? "partly eating one of them alive." : "eating some of them alive.");
}

std::string hunters(int victims) {
    const std::string arrival = "While the werewolf was busy killing, a party of monster hunters arrived. ";
    if (victims > 5) return arrival + "They've cornered the werewolf and killed him, without any mercy.";
    if (victims > 2) {
        return arrival +
               "They've cornered the beast and wounded it. The bleeding werewolf had escaped into the woods...";
    }
    return "The werewolf had fled into the woods before a party of monster hunters arrived. "
           "They didn't manage to track the beast.";
}

}  // namespace

NightReport nightReport(const GameData& data) {
    const WayOut escape = wayOut(data);
    // The order is the order of telling. The list must hold NIGHT_LINES entries, since a shorter
    // one would compile and leave blank lines at the end.
    return {{{"The transformation was complete."},
             waking(data),
             rope(data),
             chain(data),
             meat(data),
             poison(data),
             escape.choice,
             escape.effort,
             {"At last... The werewolf was free...!"}}};
}

// lines must not exceed NIGHT_LINES, as it bounds the index. If rope and chain are the only costs,
// the full report leaves 100 - 10 - 15 = 75.
int staminaAfter(const NightReport& report, int lines) {
    int stamina = FULL_STAMINA;
    for (int line = 0; line < lines; ++line) stamina -= report[line].points;
    return stamina;
}

Aftermath aftermath(int stamina) {
    // Only exactly zero is the calm night, so it must be caught before the division, which would
    // also give 0 victims for 5.
    if (stamina == 0) {
        return {.calm = true,
                .title = "\nA CALM NIGHT",
                .opening = "The werewolf broke free from the hut, but it took him much time and effort.\n",
                .sequel = "Weakened by the poison, tired from ramming the door, he had no strength left.\n",
                .ending = "He fled to the woods... unnoticed by anyone.\n"};
    }
    const int victims = stamina / STAMINA_PER_VICTIM;
    Aftermath night{.title = title(victims), .opening = attack(victims), .ending = hunters(victims)};
    // The costs are multiples of five. At 75 there are 7 victims and 5 left over, hence a bite; at
    // 70 the sequel stays empty, which tells the reader of it to skip it.
    if (stamina % STAMINA_PER_VICTIM != 0) {
        night.sequel =
            "One of the villagers was bitten, but lived. He considered himself lucky... "
            "At least until the next full moon...";
    }
    return night;
}

}  // namespace gh::gravenhold1
