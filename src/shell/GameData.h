#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/JsonFwd.h"

namespace gh {

/// The state that every module has. An episode's record adds its story to it, and is its saved game.
struct GameData {
    virtual ~GameData() = default;

    /// Every field, under its own name.
    virtual Json toJson() const;
    /// Takes the fields that are there and of the right type, and leaves the others as they are.
    virtual void readJson(const Json& fields);
    /// Brings a stored record's numbers back into their ranges; false if the game cannot be resumed from it.
    virtual bool mend() { return true; }
    virtual void keepAchievementsOf(const GameData& /*earlier*/) {}

#define RECORD_FIELDS "shell/GameData.inc"
#include "shell/RecordFields.inc"
#undef RECORD_FIELDS
};

/// A module's record: the common fields and those of its own FIELD list, which it includes as `GameData` does here.
/// They are all stored under their own names, and a new game keeps the flags that `Module::achievements()` names.
template <typename Module>
struct RecordOf : GameData {
    Json toJson() const override;
    void readJson(const Json& fields) override;
    void keepAchievementsOf(const GameData& earlier) override;
};

/// Names one boolean of a module's record, whichever record is the live one when it is used.
class Flag {
public:
    Flag() = default;
    template <typename Data>
    Flag(bool Data::*member) : _member(static_cast<bool GameData::*>(member)) {}  // NOLINT(google-explicit-constructor)

    explicit operator bool() const { return _member != nullptr; }
    bool& in(GameData& data) const { return data.*_member; }

private:
    bool GameData::*_member = nullptr;
};

}  // namespace gh
