/*
 * Holds the one instantiation that the header's extern template declaration relies on.
 */
#include "gravenhold1/GameData.h"

#include "shell/RecordOf.h"

namespace gh {
template struct RecordOf<gravenhold1::GameData>;
}  // namespace gh
