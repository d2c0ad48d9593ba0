/*
 * Keeps a JSON snapshot beside the record in play, so that `load` can rebuild the last save
 * without reading the store again.
 */
#include "shell/SavedGame.h"

#include <nlohmann/json.hpp>

#include "platform/Store.h"

namespace gh {
namespace {

constexpr const char* KEY = "gameData";

}  // namespace

SavedGame::SavedGame(const Store& store, std::string_view record, DataFactory makeData,
                     const std::function<bool(int)>& canResumeIn)
    : _store(store), _record(record), _makeData(makeData) {
    const Json stored = store.read(record);
    if (!stored.contains(KEY) || !stored[KEY].is_object()) return;
    _gameData = makeData();
    _gameData->readJson(stored[KEY]);
    // `mend` runs first: `canResumeIn` is asked only if it succeeds, and about the location it
    // leaves behind.
    if (!_gameData->mend() || !canResumeIn(_gameData->savedLocation)) _gameData->gameStarted = false;
    _written = std::make_unique<Json>(_gameData->toJson());
}

SavedGame::~SavedGame() = default;

void SavedGame::save(std::shared_ptr<GameData> live) {
    // The live record is shared, not copied, so later changes to it show in `gameData` but not in
    // the snapshot.
    _gameData = std::move(live);
    _written = std::make_unique<Json>(_gameData->toJson());
    _store.write(_record, {{KEY, *_written}, {"type", "GameData"}});
}

std::shared_ptr<GameData> SavedGame::load() {
    if (!_written) return nullptr;
    _gameData = _makeData();
    _gameData->readJson(*_written);
    return _gameData;
}

}  // namespace gh
