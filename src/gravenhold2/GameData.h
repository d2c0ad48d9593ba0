#pragma once

#include "shell/GameData.h"

namespace gh::gravenhold2 {

// The values of these enums are stored in saved games.
enum class FriendState { Waiting, Joined, ShotAtSite, Shot, InTrap, Gone, KilledAtNight };
enum class WindowState { Open = 0, Bricked = 2 };
enum class MixerState { Sand, WithCement, WithWater, WithBoth, Mortar };
/// The four sites lie in a ring round the base, in this order.
enum class MapPoint { None = -1, Base, Shop, GasStation, Church, CrashSite };

/// He is still where he was found, alive or not.
inline bool neverJoined(FriendState state) {
    return state == FriendState::Waiting || state == FriendState::ShotAtSite;
}

using Lines = std::vector<std::string>;
/// Gives the first of someone's lines, and puts it behind the others.
const std::string& nextLine(Lines& lines);

/// One day of scavenging and the night after it.
struct GameData : RecordOf<GameData> {
    bool mend() override;

    /// What a new game keeps of the one before.
    static auto achievements() {
        return std::array{&GameData::achComplete, &GameData::achMercy, &GameData::achShadow,
                          &GameData::achSavior,   &GameData::achGov,   &GameData::achWolf};
    }

    bool windowBricked() const { return baseWindowBricked == WindowState::Bricked; }
    /// The wires carry current, whether or not the gate has been mended.
    bool currentOn() const { return generatorStarted && fencePowered; }
    bool fenceIsLive() const { return fenceRepaired && currentOn(); }

#define RECORD_FIELDS "gravenhold2/GameData.inc"
#include "shell/RecordFields.inc"
#undef RECORD_FIELDS
};

}  // namespace gh::gravenhold2

namespace gh {
extern template struct RecordOf<gravenhold2::GameData>;
}  // namespace gh
