#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "launcher/Launcher.h"
#include "platform/Store.h"
#include "platform/headless/Headless.h"
#include "shell/Game.h"

namespace gh::play {

/// The game did not do what a script said it would.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The whole game on the headless platform, and a mouse to play it with. Points are scene pixels.
class Session {
public:
    static constexpr int PATIENCE = 120 * TICKS_PER_SECOND;

    /// Without a folder the store is a new temporary one.
    explicit Session(const std::filesystem::path& storeFolder = {});

    /// Ends the program and starts it again on the same store.
    void restart();
    void seed(std::uint64_t seed);

    Launcher& launcher() const { return *_launcher; }
    Game& game() const { return _launcher->game(); }
    const Store& store() const { return _store; }

    void wait(int ticks);
    /// Runs until the condition holds; `what` completes "expected ..." when it never does.
    void waitUntil(const std::string& what, const std::function<bool()>& condition);
    void waitForInput();

    void moveTo(Point at);
    void press() { _launcher->post({MouseEvent::Kind::Press, _pointer}); }
    void release() { _launcher->post({MouseEvent::Kind::Release, _pointer}); }
    void clickAt(Point at);
    void clickItem(const std::string& id);

    /// Every pixel at which a click reaches this element, row by row.
    std::vector<Point> hotPixels(const Element& element) const;
    /// The best of those: near the middle, and marked by no other element if possible.
    std::optional<Point> pixelOf(const Element& element) const;
    /// The element that a click at this point reaches; none under the bar.
    const Element* elementAt(Point at) const;

    bool said(std::string_view text) const;
    void forget() { _said.clear(); }
    bool earned(const std::string& achievement) const { return _achievements.contains(achievement); }

    /// From now on every save that leaves a game to continue is put to the proof: a second program starts on a copy of
    /// the store, Continue is pressed there, and the room, the bar and the record must be those that were saved.
    void proveContinue() { _provingContinue = true; }
    /// How many saves have been proved so.
    int continuesProved() const { return _continuesProved; }
    /// Proves the last save now if its move has not yet landed.
    void finishProofs();

    /// Cuts straight into a location of a module, in a started game, and waits for the curtain. No player can do this;
    /// it is for tests and benchmarks of single rooms.
    void jump(std::string_view module, std::string_view location);
    /// Puts an item into the bar, likewise.
    void give(std::string_view id);

    HeadlessDisplay display;
    HeadlessAudio audio;

private:
    void noteText(const Label& label);
    /// A save waiting to be proved, with a copy of the store as it was written.
    struct Proof {
        TemporaryFolder store;
        Json fields;
        std::string room;
    };

    void proveContinueAfter(const Game& saved);
    void endProof(bool landed);
    void waitForStillBar();
    std::optional<Point> follow(const InventoryItem& item);

    TemporaryFolder _temporary;
    Store _store;
    std::uint64_t _seed = 1;
    std::unique_ptr<Launcher> _launcher;
    PointF _pointer;
    std::set<std::string, std::less<>> _said;
    std::set<std::string> _achievements;
    bool _provingContinue = false;
    std::unique_ptr<Proof> _proof;
    int _continuesProved = 0;
};

}  // namespace gh::play
