#pragma once

#include <array>

#include "shell/GameData.h"

namespace gh::gravenhold3 {

// The page that each console shows. The values of these enums are stored in saved games.
enum class PadPage {
    Home,
    Status,
    Camera,
    Passcode,
    Chemistry,
    Detonation,
    Log1,
    Log2,
    Log3,
    Log4,
    Log5,
    Log6,
    LeaveLabFirst = 51,
    ReachPodFirst
};
enum class DispenserPage { Off, Menu, FoodServed, AlcoholServed };
enum class BridgePage { Off, Menu, SelfDestruct = 4, Denied, Protocols };
enum class PodPage { Off, Menu };
enum class LifePage { Off, Menu, Unable, Restored, Sprinklers, Section2Sprayed = 6, Section3Sprayed };
enum class WorkshopPage { Off, Menu, Condensator, Igniter, Stabiliser, Microchip, Coil, Filter, Done = 10, Printing };
enum class MixerPage { Off, Components, Question, Done };
enum class SprinklerLoad { Useless = -1, Empty, Solvent };

/// How far the memory in the bunk room has come back. Stored as well.
enum class MemoryStep { Helmet, Empty, NameTag, Cough, Hand, Flashbacks, Over };

/// The three values of a substance or a mixture.
using Formula = std::vector<int>;
inline const Formula NOTHING{0, 0, 0};
inline const Formula CRYSTAL_SOLVENT{3, 2, 4};
inline const Formula EXPLOSIVE_BOOSTER{3, 4, 2};

/// One stay on the Ruvared.
struct GameData : RecordOf<GameData> {
    static constexpr std::size_t LOCATION_COUNT = 38;

    bool mend() override;

    /// What a new game keeps of the one before.
    static auto achievements() {
        return std::array{&GameData::achAirlock, &GameData::achEscape, &GameData::achTruth,
                          &GameData::achHull,    &GameData::achDecon,  &GameData::achLost};
    }

    /// Whether the pad has the log of that page.
    bool& downloaded(PadPage log);

#define RECORD_FIELDS "gravenhold3/GameData.inc"
#include "shell/RecordFields.inc"
#undef RECORD_FIELDS
};

/// The bunk room's door code, and what has been typed of it on the keypad.
inline constexpr int CODE_LENGTH = 4;
inline constexpr int NO_DIGIT = -1;
inline constexpr std::array CODE{&GameData::code1, &GameData::code2, &GameData::code3, &GameData::code4};
inline constexpr std::array CODE_ENTRY{&GameData::tileroomNumber1, &GameData::tileroomNumber2,
                                       &GameData::tileroomNumber3, &GameData::tileroomNumber4};

}  // namespace gh::gravenhold3

namespace gh {
extern template struct RecordOf<gravenhold3::GameData>;
}  // namespace gh
