/*
 * Plays a session with random clicks until a given number is reached, and turns an error into a
 * Failure that carries the recent moves. A click is noted before it is made, so the one that broke
 * something stands in the history. The random numbers come from a generator seeded by the caller,
 * apart from the game's own. Noted lines have the form of play-script commands, where Script drops
 * what follows " # ".
 */
#include "play/Monkey.h"

#include <algorithm>
#include <deque>

namespace gh::play {
namespace {

constexpr std::size_t MOVES_REMEMBERED = 200;

class Monkey {
public:
    Monkey(Session& session, std::uint64_t seed)
        : _session(session), _random(seed), _home(session.launcher().moduleName()) {}

    void move() {
        // A game that has quit no longer ticks in Session::wait, so it is restarted before
        // anything else is tried.
        if (_session.display.exited || chance(0.001)) {
            note("restart");
            _session.restart();
        }
        if (chance(0.1)) {
            // Wherever and whenever: under a curtain, on bare wall, beside the picture.
            click({_random.below(SCENE_SIZE.width + 20) - 10, _random.below(SCENE_SIZE.height + 20) - 10}, "anywhere");
            return;
        }
        const std::vector<Target> targets = awaitTargets();
        // Nothing has ticked since awaitTargets found a target or an item, so an empty target list
        // means there are items, and the other branch has a target to pick.
        if (hasItems() && (targets.empty() || chance(0.3))) {
            const auto& items = _session.game().inventory.items;
            const InventoryItem& item = *items[_random.below(static_cast<int>(items.size()))];
            // Items that lead out of play would otherwise take up most of the run.
            if (!targets.empty() && (item.name == "options" || item.name == "time") && chance(0.9)) return;
            click({item.normalInventoryX + _random.below(24), Inventory::HEIGHT / 2}, item.name);
        } else {
            const Target& target = targets[_random.below(static_cast<int>(targets.size()))];
            click(target.at, target.name);
        }
    }

    int clicks() const { return _clicks; }

    std::string history() const {
        std::string text;
        for (const std::string& line : _moves) text += "\n    " + line;
        return text;
    }

private:
    struct Target {
        std::string name;
        Point at;
    };

    bool chance(double probability) { return _random.real() < probability; }
    bool hasItems() const {
        return _session.game().location().inventoryEnabled && !_session.game().inventory.items.empty();
    }

    void note(std::string line) {
        _moves.push_back(std::move(line));
        if (_moves.size() > MOVES_REMEMBERED) _moves.pop_front();
    }

    /// A random hot pixel of each element that can be clicked. The hub's menu is steered back to where the script
    /// ended.
    std::vector<Target> findTargets() {
        constexpr int AREA = SCENE_SIZE.width * SCENE_SIZE.height;
        constexpr int STRIDE = 7919;  // shares no factor with the area, so the walk never repeats a pixel
        std::vector<Target> targets;
        const Location& location = _session.game().location();
        for (const auto& element : location.elements()) {
            if (!element->active || element->hitBmD == nullptr) continue;
            // With _home "gravenhold2", ElementMainGame2 stays and one ending in 1 or 3 is passed
            // over.
            if (element->name.starts_with("ElementMainGame") && _home != "Hub" && element->name.back() != _home.back())
                continue;
            // Strides from a random pixel, wrapping at the scene's end, until one fits. An element
            // that is covered or has no fitting pixel yields no target.
            for (int i = 0, index = _random.below(AREA); i < AREA; ++i, index = (index + STRIDE) % AREA) {
                const Point at{index % SCENE_SIZE.width, index / SCENE_SIZE.width};
                if (!location.marks(*element, at) || _session.elementAt(at) != element.get()) continue;
                targets.push_back({element->name, at});
                break;
            }
        }
        return targets;
    }

    std::vector<Target> awaitTargets() {
        std::vector<Target> targets;
        // The condition runs once before the first tick, so counting from -1 leaves the ticks
        // waited: 3 if the fourth look found something.
        int ticks = -1;
        _session.waitUntil("something to click", [&] {
            ++ticks;
            if (!_session.game().mouseActive) return false;
            targets = findTargets();
            return !targets.empty() || hasItems();
        });
        if (ticks > 0) note("wait " + std::to_string(ticks));
        return targets;
    }

    void click(Point at, const std::string& what) {
        // The pointer rests 2 to 11 ticks in the bar's rows but 0 to 2 elsewhere, where the press
        // may follow the move without a tick between.
        const int approach = at.y < Inventory::HEIGHT ? 2 + _random.below(10) : _random.below(3);
        const int hold = chance(0.1) ? _random.below(40) : 1;
        const int count = chance(0.1) ? 2 : 1;
        const int rest = chance(0.1) ? _random.below(60) : 0;
        note("click " + std::to_string(at.x) + ',' + std::to_string(at.y) + " # " + what + " in " +
             _session.game().location().name() + ", after " + std::to_string(approach) + " ticks, held for " +
             std::to_string(hold) + (count == 2 ? ", twice" : ""));
        _session.moveTo(at);
        _session.wait(approach);
        for (int i = 0; i < count; ++i, ++_clicks) {
            _session.press();
            _session.wait(hold);
            _session.release();
        }
        if (rest > 0) note("wait " + std::to_string(rest));
        _session.wait(count + rest);
    }

    Session& _session;
    Random _random;
    std::string _home;
    std::deque<std::string> _moves;
    int _clicks = 0;
};

}  // namespace

// The count is checked between moves, so a double click can overshoot it by one. A move that
// passes up its item adds nothing and is followed by another.
void playAtRandom(Session& session, std::uint64_t seed, int clicks) {
    Monkey monkey(session, seed);
    try {
        while (monkey.clicks() < clicks) monkey.move();
    } catch (const std::exception& error) {
        throw Failure("after " + std::to_string(monkey.clicks()) + " random clicks: " + error.what() +
                      "\n  The last moves:" + monkey.history());
    }
}

}  // namespace gh::play
