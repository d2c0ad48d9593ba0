#include "gravenhold2/GameData.h"

#include <algorithm>

#include "shell/ReadField.h"

namespace gh::gravenhold2 {

const std::string& nextLine(Lines& lines) {
    std::rotate(lines.begin(), lines.begin() + 1, lines.end());
    return lines.back();
}

Json GameData::toJson() const {
    Json fields = gh::GameData::toJson();
#define FIELD(type, name, ...) fields[#name] = name;
#include "gravenhold2/GameData.inc"
#undef FIELD
    return fields;
}

void GameData::readJson(const Json& fields) {
    gh::GameData::readJson(fields);
#define FIELD(type, name, ...) readField(fields, #name, name);
#include "gravenhold2/GameData.inc"
#undef FIELD
}

bool GameData::mend() {
    constexpr int BULLETS_IN_THE_WORLD = 4;
    const GameData initial;
    for (const auto lines : {&GameData::friendGadki, &GameData::friendGadki2, &GameData::friendGadki3}) {
        if ((this->*lines).empty()) this->*lines = initial.*lines;
    }
    for (const auto state : {&GameData::friend1, &GameData::friend2}) {
        resetUnlessWithin(*this, state, FriendState::Waiting, FriendState::KilledAtNight);
    }
    resetUnlessWithin(*this, &GameData::minutes, 0, initial.minutes);
    resetUnlessWithin(*this, &GameData::bullets, 0, BULLETS_IN_THE_WORLD);
    resetUnlessWithin(*this, &GameData::ammo, 0, BULLETS_IN_THE_WORLD);
    resetUnlessWithin(*this, &GameData::baseBetorniarkaState, MixerState::Sand, MixerState::Mortar);
    resetUnlessWithin(*this, &GameData::currentMapLocation, MapPoint::Base, MapPoint::CrashSite);
    resetUnlessWithin(*this, &GameData::mapHover, MapPoint::None, MapPoint::CrashSite);
    if (!windowBricked()) baseWindowBricked = WindowState::Open;
    // The game never saves a night that is still to be told.
    return !ending;
}

void GameData::keepAchievementsOf(const gh::GameData& earlier) {
    for (const auto flag : {&GameData::achComplete, &GameData::achMercy, &GameData::achShadow, &GameData::achSavior,
                            &GameData::achGov, &GameData::achWolf}) {
        this->*flag = static_cast<const GameData&>(earlier).*flag;
    }
}

}  // namespace gh::gravenhold2
