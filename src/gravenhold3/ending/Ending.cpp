/*
 * Tells the story of the ending in passages, one per call, and then works out the medals. endText
 * in the game data says which passage is due; tellEnding() picks the teller for it, and the teller
 * returns its text and moves endText on. Along the way the tellers lower zombies, the
 * contamination left, according to what the player did. Asking again therefore gives the next
 * passage and not the same one, and medalsEarned() is right only after the story has run its
 * course.
 */
#include "gravenhold3/ending/Ending.h"

namespace gh::gravenhold3 {
namespace {

// Percentage points of contamination.
constexpr int RECIPE_CLEANS = 20;
// The two blasts exclude each other, as tellBomb() counts just one. The most that can come off is
// 20 + 50 + 30 = 100 with the ship's blast, but only 20 + 40 + 30 = 90 with the laboratory's.
constexpr int LAB_BLAST_CLEANS = 40;
constexpr int SHIP_BLAST_CLEANS = 50;
constexpr int SACRIFICE_CLEANS = 30;

// Starts the count afresh from startZombies, so telling the story again does not subtract twice.
// Without the airlock trap the story is over at once and jumps to the medals, with the
// contamination untouched.
std::string tellOpening(GameData& data) {
    data.zombies = data.startZombies;
    if (!data.airlockTrap) {
        data.endText = step::Medals;
        return "The outer door opened, and it was over very fast.\n"
               "In my last moments I thought myself unlucky. I did not know that the rescue party would meet a far "
               "worse end.";
    }
    data.endText = step::Recipe;
    return "Something aboard the " + data.shipName +
           " had killed everyone I knew, and had tried to kill me. It had to be stopped.\n";
}

// If the crystal was never weakened, the story skips the bomb and the truth and goes straight to
// the player's fate, so no blast is counted either.
std::string tellRecipe(GameData& data) {
    if (!data.crystalWeakened) {
        data.endText = step::Fate;
        return "I never opened that door in the laboratory. I left its dark secret to the rescue party.\n";
    }
    data.zombies -= RECIPE_CLEANS;
    data.endText = step::Bomb;
    return "Dr. Zodevode's recipe worked. The crystal could be hurt.\n";
}

// The next step is the same for every outcome, so it is set first. The laboratory is tested before
// the ship: if both were destroyed, 40 points come off and not 50.
std::string tellBomb(GameData& data) {
    data.endText = step::Truth;
    const std::string attempt = "I tried to destroy it with a bomb";
    if (data.labDestroyed) {
        data.zombies -= LAB_BLAST_CLEANS;
        return attempt +
               ", laid in its own nest.\n"
               "The laboratory was obliterated. Was that enough?\n";
    }
    if (data.shipDestroyed) {
        data.zombies -= SHIP_BLAST_CLEANS;
        return attempt +
               ": I blew up the whole ship.\n"
               "The blast left nothing behind. Or so I hoped.\n";
    }
    return "But I had no idea how to destroy it.\n";
}

// Suffocation is tested first and outranks every other fate. The sacrifice counts only for a
// player who learned the truth in the bunk room and then died in the blast; the same death without
// that knowledge takes nothing off.
std::string tellFate(GameData& data) {
    data.endText = step::Told;
    if (suffocated(data))
        return "Then the air ran out. I sat down to rest for a moment, and suffocated in the quiet.\n";
    if (!data.bedroomAstronaut) {
        return data.playerKilled
                   ? "I died in the blast, with all my questions.\n"
                   : "The rescue ship picked up my escape pod. They were so glad to find someone alive.\n";
    }
    if (!data.playerKilled) {
        return "I knew what I carried. I left the ship to wait for rescue.\n"
               "The rescue ship picked up my escape pod.\n";
    }
    // From a start of 100, the recipe leaves 80, the ship's blast 30, and this brings it to
    // exactly 0.
    data.zombies -= SACRIFICE_CLEANS;
    return "There was no way out for me, so I did what had to be done.\n"
           "The charges consumed me together with the crystal.\n";
}

// A player who knows the truth gets it as a passage of its own, with the fate to follow. Otherwise
// both are told in one passage, and the nested tellFate() sets the next step, which is why that
// branch does not.
std::string tellTruth(GameData& data) {
    if (data.bedroomAstronaut) {
        data.endText = step::Fate;
        return "In the bunk room I learned the truth. My hands killed them.\n"
               "The crystal possessed me by a hum, and it grew inside me.\n";
    }
    // Joins on to the passage before: "Still" follows a blast, "Even worse" follows the admission
    // of having had no idea how to destroy the crystal.
    const std::string opening = data.labDestroyed || data.shipDestroyed ? "Still" : "Even worse";
    return opening + ", I never learned the entire truth.\n" + tellFate(data);
}

// The medals come next unless the party finds debris, which adds one more passage. Leaving in the
// pod is tested first, so it decides the rescuers' end even if the ship was destroyed.
std::string tellRescue(GameData& data) {
    data.endText = step::Medals;
    if (leftInPod(data)) {
        return "A few hours after her crew took the escape pod aboard, all contact with the CDSV Warsaw was lost.\n"
               "She remains missing.";
    }
    if (data.shipDestroyed) {
        data.endText = step::Debris;
        return "The CDSV Warsaw found nothing but scrap metal, turning slowly in the dark.\n";
    }
    const std::string boarding =
        "The rescue party of the CDSV Warsaw boarded the " + data.shipName + " and found no survivors.\n";
    if (data.labDestroyed) {
        return boarding + "The laboratory had been destroyed.\nThe logs of the " + data.shipName +
               " were enough to learn what had happened.\n"
               "The whole ship was towed to a top secret research facility, known only as Halvern Meridian One.\n";
    }
    return boarding +
           "In the laboratory they found a strange, glowing crystal. They took it back to their ship for analysis.\n"
           "It was their doom.";
}

// The same debris ends well or badly depending on whether the player took the space crystal.
std::string tellDebris(GameData& data) {
    data.endText = step::Medals;
    return data.spaceCrystalTaken ? "They will never learn what really happened. That is why they will get home.\n"
                                  : "Nobody knew what had really happened. Not until someone noticed a strange glow "
                                    "among the debris...\n";
}

}  // namespace

// A step without a teller, such as Told or Medals, gives an empty string and changes nothing, so
// the story stays there until endText is set from outside.
std::string tellEnding(GameData& data) {
    switch (data.endText) {
        case step::Opening:
            return tellOpening(data);
        case step::Recipe:
            return tellRecipe(data);
        case step::Bomb:
            return tellBomb(data);
        case step::Truth:
            return tellTruth(data);
        case step::Fate:
            return tellFate(data);
        case step::Rescue:
            return tellRescue(data);
        case step::Debris:
            return tellDebris(data);
        default:
            return {};
    }
}

Medals medalsEarned(const GameData& data) {
    // Only an exact zero counts as clean. It is needed for two of the medals, the last of which
    // asks for the space crystal as well.
    const bool clean = data.zombies == 0;
    // The airlock and escape medals can't be earned together, since a death in the airlock rules
    // the second one out.
    return {.airlock = diedInAirlock(data),
            .escape = !diedInAirlock(data) && leftInPod(data),
            .truth = data.bedroomAstronaut,
            .hull = data.labDestroyed && data.playerKilled && !suffocated(data),
            .decon = clean,
            .lost = clean && data.spaceCrystalTaken};
}

}  // namespace gh::gravenhold3
