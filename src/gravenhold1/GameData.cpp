#include "gravenhold1/GameData.h"

#include "shell/ReadField.h"

namespace gh::gravenhold1 {

Json GameData::toJson() const {
    Json fields = gh::GameData::toJson();
#define FIELD(type, name, ...) fields[#name] = name;
#include "gravenhold1/GameData.inc"
#undef FIELD
    return fields;
}

void GameData::readJson(const Json& fields) {
    gh::GameData::readJson(fields);
#define FIELD(type, name, ...) readField(fields, #name, name);
#include "gravenhold1/GameData.inc"
#undef FIELD
}

}  // namespace gh::gravenhold1
