#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "play/Script.h"

namespace gh {

/// A test that plays the real game from an empty store, mostly in the words of a play script.
template <typename ModuleGame = Game>
class Playing : public ::testing::Test {
protected:
    /// Starts in a room, with these items in the bar.
    void enter(std::string_view module, std::string_view location, std::initializer_list<std::string_view> items = {}) {
        session.jump(module, location);
        for (const std::string_view item : items) session.give(item);
    }

    /// A failing command ends the test.
    // The caller's line comes from a builtin that both compilers have, as the standard's way is not in every library.
    void play(const std::string& commands, int line = __builtin_LINE()) {
        play::Script(session).run(commands, "the commands at line " + std::to_string(line));
    }

    ModuleGame& game() { return dynamic_cast<ModuleGame&>(session.game()); }
    auto& data() { return game().gameData(); }
    /// How often a sound has been started.
    long heard(const std::string& sound) const { return std::ranges::count(session.audio.started, sound); }

    std::vector<std::string> bar() const {
        std::vector<std::string> ids;
        for (const InventoryItem* item : session.game().inventory.items) ids.push_back(item->name);
        return ids;
    }

    play::Session session;
};

}  // namespace gh
