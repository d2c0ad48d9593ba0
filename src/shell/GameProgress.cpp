// The part of Game that outlasts a run: preferences, saved games and achievements.

#include <algorithm>

#include "shell/Game.h"
#include "shell/Host.h"
#include "shell/SavedGame.h"

namespace gh {
namespace {

// Works in both directions, since the record and the host's preferences use the same names for
// these fields.
template <typename From, typename To>
void copyPreferences(const From& from, To& to) {
    to.volume = from.volume;
    to.gamma = from.gamma;
    to.screenMode = from.screenMode;
    to.complete1 = from.complete1;
    to.complete2 = from.complete2;
    to.complete3 = from.complete3;
}

}  // namespace

void Game::loadPrefs() {
    copyPreferences(host.prefs(), *_gameData);
}

void Game::savePrefs() {
    copyPreferences(*_gameData, host.prefs());
    host.savePrefs();
}

// Achievement flags come from the stored record, not from the live one. The places and `panic` are
// carried over so that the swap does not move the player, and the preferences are read last
// because the fresh record holds only defaults.
void Game::newGame() {
    std::shared_ptr<GameData> fresh = _makeData();
    if (const GameData* saved = savedRecord()) fresh->keepAchievementsOf(*saved);
    fresh->currentLocation = _gameData->currentLocation;
    fresh->returnLocation = _gameData->returnLocation;
    fresh->panic = _gameData->panic;
    _gameData = std::move(fresh);
    loadPrefs();
}

void Game::save() {
    _savedData->save(_gameData);
    host.gameSaved(*this);
}

void Game::autosave() {
    const std::string& here = location().name();
    if (!_savedData ||
        std::ranges::count(rules.interludes, here) + std::ranges::count(rules.withoutAutosave, here) > 0) {
        return;
    }
    // Must precede the save, since `resume` looks up the place to return to from this field.
    _gameData->savedLocation = _gameData->currentLocation;
    save();
}

std::string Game::resume(GameData& record) const {
    return locations().at(record.savedLocation)->name();
}

// With nothing stored, the live record stays and only its preferences are refreshed. Otherwise the
// player's present location is put into the stored record before it becomes the live one.
void Game::load() {
    if (std::shared_ptr<GameData> stored = _savedData->load()) {
        stored->currentLocation = _gameData->currentLocation;
        _gameData = std::move(stored);
    }
    loadPrefs();
}

// `load` overwrites volume and gamma with the host's values, so the live ones are set aside and
// put back. The screen mode and completion marks still come from the host.
void Game::loadKeepingPreferences() {
    const double volume = _gameData->volume;
    const double gamma = _gameData->gamma;
    load();
    _gameData->volume = volume;
    _gameData->gamma = gamma;
}

const GameData* Game::savedRecord() const {
    return _savedData ? _savedData->gameData() : nullptr;
}

bool Game::canContinue() const {
    return savedRecord() != nullptr && savedRecord()->gameStarted;
}

// Returns true only the first time an id is given, so a repeat never reaches the host's toggle.
bool Game::award(std::string_view id) {
    if (std::ranges::count(_awarded, id) > 0) return false;
    _awarded.emplace_back(id);
    host.toggleAchievement(id);
    return true;
}

void Game::awardCompletion(std::string_view id, int GameData::*complete) {
    if (!award(id)) return;
    // The mark has to be set before the collection check, which reads all three from the live
    // record.
    gameData().*complete = 1;
    savePrefs();
    awardCollection();
}

void Game::awardCollection() {
    const GameData& data = gameData();
    if (data.complete1 == 1 && data.complete2 == 1 && data.complete3 == 1) host.toggleAchievement("GH_OMNIFOLD");
}

}  // namespace gh
