#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "play/Script.h"
#include "shell/GameElement.h"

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

    /// The element of that name in the shown location.
    GameElement& element(std::string_view name) {
        const auto& elements = game().location().elements();
        const auto found =
            std::ranges::find_if(elements, [name](const auto& element) { return element->name == name; });
        if (found == elements.end()) throw std::invalid_argument("no element " + std::string(name));
        return dynamic_cast<GameElement&>(**found);
    }

    /// Where a click reaches the element of that name in the shown location.
    Point on(std::string_view name) {
        const std::optional<Point> at = session.pixelOf(element(name));
        if (!at) throw std::invalid_argument(std::string(name) + " cannot be reached");
        return *at;
    }

    /// A point in the scene, below the bar, over which no element hears the pointer.
    Point offEverything() {
        const Location& location = game().location();
        for (int y = 20; y < SCENE_SIZE.height; ++y) {
            for (int x = 0; x < SCENE_SIZE.width; ++x) {
                if (std::ranges::none_of(location.elements(), [&](const auto& element) {
                        return element->active && location.marks(*element, {x, y});
                    })) {
                    return {x, y};
                }
            }
        }
        ADD_FAILURE() << "no free point in " << location.name();
        return {};
    }

    /// Lets the pointer rest on each point for a tick, the button up.
    void restOn(std::initializer_list<Point> points) {
        for (const Point at : points) {
            session.moveTo(at);
            session.wait(1);
        }
    }

    /// Presses at one point and, a tick later, slides to another, where the button stays down for `ticks` ticks.
    void slide(Point from, Point to, int ticks) {
        restOn({from});
        session.press();
        session.wait(1);
        session.moveTo(to);
        session.wait(ticks);
    }

    /// Lets go of the button where the pointer is: the click.
    void letGo() {
        session.release();
        session.wait(1);
    }

    std::vector<std::string> bar() const {
        std::vector<std::string> ids;
        for (const InventoryItem* item : session.game().inventory.items) ids.push_back(item->name);
        return ids;
    }

    play::Session session;
};

}  // namespace gh
