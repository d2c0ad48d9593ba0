#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// An apparition that shows once in a game and bars the ways out for a moment. Its sheet has the sequences "hide" and
/// "show".
class JumpScare : public Own<> {
public:
    JumpScare(Location& room, std::string name, std::vector<GameElement*> exits)
        : ElementOf(room, std::move(name)), _exits(std::move(exits)) {
        behindParticles = true;
    }

protected:
    static constexpr double RELEASE_SECONDS = 0.8;
    static constexpr double VANISH_SECONDS = 1.2;

    /// Appears with that chance, which is then spent for good.
    bool roll(double& chance) {
        if (game.random() >= chance) return false;
        chance = NEVER_AGAIN;
        show("show");
        for (GameElement* exit : _exits) coolDown(*exit, RELEASE_SECONDS);
        locationReference.delayedCall(RELEASE_SECONDS, [this] { locationReference.jitter = JOLT; });
        locationReference.delayedCall(VANISH_SECONDS, [this] {
            show("hide");
            locationReference.jitter = JOLT;
        });
        return true;
    }

private:
    static constexpr double NEVER_AGAIN = -100;
    static constexpr int JOLT = 300;

    std::vector<GameElement*> _exits;
};

/// Makes a scare likelier, unless it has been seen. Chances start below zero, which spares the first visits.
inline void raiseScareChance(double& chance, double step) {
    if (chance >= -1) chance += step;
}

}  // namespace gh::gravenhold3
