#include "shell/GameData.h"

#include "shell/ReadField.h"

namespace gh {

Json GameData::toJson() const {
    Json fields = Json::object();
#define FIELD(type, name, ...) fields[#name] = name;
#include "shell/GameData.inc"
#undef FIELD
    return fields;
}

void GameData::readJson(const Json& fields) {
#define FIELD(type, name, ...) readField(fields, #name, name);
#include "shell/GameData.inc"
#undef FIELD
}

}  // namespace gh
