#pragma once

#include <functional>
#include <memory>

#include "shell/GameData.h"

namespace gh {

class Store;

/// An episode's record in the store. The store is read once and written by `save` alone.
class SavedGame {
public:
    using DataFactory = std::shared_ptr<GameData> (*)();

    /// A stored game that cannot be resumed is taken as not started; its achievements are kept.
    SavedGame(const Store& store, std::string_view record, DataFactory makeData,
              const std::function<bool(int location)>& canResumeIn);
    ~SavedGame();

    void save(std::shared_ptr<GameData> live);
    /// A new record as it was last saved, even if the disk refused it then; none if there is no saved game.
    std::shared_ptr<GameData> load();
    /// The record that was last saved or loaded, with whatever has happened to it since: dying withdraws Continue for
    /// the rest of the run without touching the store.
    const GameData* gameData() const { return _gameData.get(); }

private:
    const Store& _store;
    std::string_view _record;
    DataFactory _makeData;
    std::unique_ptr<Json> _written;
    std::shared_ptr<GameData> _gameData;
};

}  // namespace gh
