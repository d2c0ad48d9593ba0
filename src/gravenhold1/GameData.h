#pragma once

#include "shell/GameData.h"

namespace gh::gravenhold1 {

/// One day in the hut. It is never stored.
struct GameData : RecordOf<GameData> {
#define RECORD_FIELDS "gravenhold1/GameData.inc"
#include "shell/RecordFields.inc"
#undef RECORD_FIELDS
};

}  // namespace gh::gravenhold1

namespace gh {
extern template struct RecordOf<gravenhold1::GameData>;
}  // namespace gh
