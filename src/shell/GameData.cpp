/*
 * Passes the record to the field helpers, which write it to JSON or fill it from JSON.
 */
#include "shell/GameData.h"

#include "shell/RecordOf.h"

namespace gh {

Json GameData::toJson() const {
    Json fields = Json::object();
    writeFields(*this, fields);
    return fields;
}

void GameData::readJson(const Json& fields) {
    readFields(*this, fields);
}

}  // namespace gh
