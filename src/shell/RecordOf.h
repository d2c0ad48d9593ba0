/*
 * Turns a module's record into JSON and back by visiting the fields that the module lists in
 * `eachField`. GameData's own part goes first both ways, so in the JSON a module's field replaces
 * a base field of the same name.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "shell/GameData.h"
#include "shell/ReadField.h"

namespace gh {

template <typename Record>
void writeFields(const Record& record, Json& fields) {
    Record::eachField(record, [&fields](const char* name, const auto& value) { fields[name] = value; });
}

template <typename Record>
void readFields(Record& record, const Json& fields) {
    Record::eachField(record, [&fields](const char* name, auto& value) { readField(fields, name, value); });
}

template <typename Module>
Json RecordOf<Module>::toJson() const {
    Json fields = GameData::toJson();
    writeFields(static_cast<const Module&>(*this), fields);
    return fields;
}

template <typename Module>
void RecordOf<Module>::readJson(const Json& fields) {
    GameData::readJson(fields);
    readFields(static_cast<Module&>(*this), fields);
}

template <typename Module>
void RecordOf<Module>::keepAchievementsOf(const GameData& earlier) {
    // A module without `achievements` carries nothing over. The cast of `earlier` is unchecked, so
    // it must be a record of this same module.
    if constexpr (requires { Module::achievements(); }) {
        for (const auto flag : Module::achievements()) {
            static_cast<Module&>(*this).*flag = static_cast<const Module&>(earlier).*flag;
        }
    }
}

}  // namespace gh
