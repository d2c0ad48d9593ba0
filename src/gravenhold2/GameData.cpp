/*
 * Puts a game's record back within its limits and turns over the lines that people speak. The two
 * are linked: nextLine needs a list with something in it, and mend refills the empty ones.
 */
#include "gravenhold2/GameData.h"

#include <algorithm>

#include "shell/RecordOf.h"

namespace gh {
template struct RecordOf<gravenhold2::GameData>;
}  // namespace gh

namespace gh::gravenhold2 {

// With {a, b, c} the list becomes {b, c, a} and a is returned. The list must not be empty, and the
// reference points into it, so the next turn changes what it shows.
const std::string& nextLine(Lines& lines) {
    std::rotate(lines.begin(), lines.begin() + 1, lines.end());
    return lines.back();
}

bool GameData::mend() {
    constexpr int BULLETS_IN_THE_WORLD = 4;
    const GameData initial;
    for (const auto lines : {&GameData::friendGadki, &GameData::friendGadki2, &GameData::friendGadki3}) {
        if ((this->*lines).empty()) this->*lines = initial.*lines;
    }
    for (const auto state : {&GameData::friend1, &GameData::friend2}) {
        // The bounds are the first and last values of the enum, so a value added at either end
        // must be taken up here too.
        resetUnlessWithin(*this, state, FriendState::Waiting, FriendState::KilledAtNight);
    }
    resetUnlessWithin(*this, &GameData::minutes, 0, initial.minutes);
    resetUnlessWithin(*this, &GameData::bullets, 0, BULLETS_IN_THE_WORLD);
    resetUnlessWithin(*this, &GameData::ammo, 0, BULLETS_IN_THE_WORLD);
    resetUnlessWithin(*this, &GameData::baseBetorniarkaState, MixerState::Sand, MixerState::Mortar);
    resetUnlessWithin(*this, &GameData::currentMapLocation, MapPoint::Base, MapPoint::CrashSite);
    resetUnlessWithin(*this, &GameData::mapHover, MapPoint::None, MapPoint::CrashSite);
    // WindowState has a gap between 0 and 2, which a range check would let through. Whatever is
    // not Bricked becomes Open.
    if (!windowBricked()) baseWindowBricked = WindowState::Open;
    // The game never saves a night that is still to be told.
    return !ending;
}

}  // namespace gh::gravenhold2
