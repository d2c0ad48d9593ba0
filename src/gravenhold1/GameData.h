#pragma once

#include "shell/GameData.h"

namespace gh::gravenhold1 {

/// One day in the hut. It is never stored.
struct GameData : gh::GameData {
    Json toJson() const override;
    void readJson(const Json& fields) override;

#define FIELD(type, name, ...) type name{__VA_ARGS__};
#include "gravenhold1/GameData.inc"
#undef FIELD
};

}  // namespace gh::gravenhold1
