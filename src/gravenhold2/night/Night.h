#pragma once

#include <functional>

#include "gravenhold2/GameData.h"

// The arithmetic of the night: what each preparation takes from the horde, and the words for it.
namespace gh::gravenhold2 {

namespace step {
/// The values of `GameData::endText`: what the night tells next.
enum Step {
    Sunset = 1,
    Noise,
    Whereabouts,
    AtBase,
    BeforeFence,
    LiveFence = 7,
    Fence,
    BeforeTrap,
    Trap,
    Bait,
    BeforeWindow,
    Window,
    BeforeDoor,
    Door,
    BeforeBill,
    Bill,
    BeforeCellar,
    Cellar,
    Gun,
    Jeremy,
    Bernard,
    Axe,
    Overrun,
    Dying,
    Dead,

    Survived = 100,
    Silence,
    Survivors,
    MovingOn,
    Medals,
    Leaving = 111,
    Over,
};
}  // namespace step

/// What one click tells.
struct Paragraph {
    std::string text;
    int shots = 0;
    bool gunRanDry = false;
};

/// Runs the attack on from `endText` to the end of the next paragraph. When there is none, the text is empty and
/// `endText` is `Dead` or `Survived`. `random` only chooses words.
Paragraph tellAttack(GameData& data, const std::function<double()>& random);

/// The next of the closing paragraphs, from `Silence` until `Medals` is reached.
std::string tellMorning(GameData& data);

/// What a survivor has earned tonight, besides having survived.
struct Medals {
    bool merciful = false;
    bool shadow = false;
    bool savior = false;
    bool governor = false;
    bool loneWolf = false;
};
Medals medalsEarned(const GameData& data);

}  // namespace gh::gravenhold2
