#pragma once

#include "engine/Element.h"
#include "shell/Game.h"

namespace gh {

/// A question about the game's present state, asked anew each time. Lambdas in a location capture `this`.
using Condition = std::function<bool()>;

/// An element that belongs to a location of a game, with the few verbs that all content is written in.
class GameElement : public Element {
public:
    GameElement(Location& location, std::string name)
        : Element(std::move(name)), gameReference(location.gameReference), locationReference(location) {}

    /// Gives the element a sheet and plays its first sequence. Frames have the size of the module's window unless
    /// said otherwise.
    void setSheet(PictureName sheet, std::vector<AnimationSequence> sequences, Size frameSize = {});
    /// Selects and plays a sequence; an unknown name, or an element without a sheet, changes nothing.
    void show(std::string_view sequence);
    int currentFrame() const { return framesSet->currentFrame(); }
    /// An empty name takes the element out of play.
    void setHitMap(HitMapName hitMap);

    /// Types a line at the bottom of the scene; an empty one leaves what is there.
    void say(std::string_view text, int hold = Label::DEFAULT_HOLD) const;
    /// Keeps the hover caption from overwriting a line that was just said.
    void disableLabel(double seconds = 2);
    /// Says a line and keeps the caption off it.
    void remark(std::string_view text) {
        say(text);
        disableLabel();
    }

    Game& gameReference;
    Location& locationReference;
    bool displayLabel = true;
};

/// Takes an element out of play for a while, mostly to keep a held button from repeating its effect. Afterwards the
/// element's own `update` has the last word, since a console may have been opened over it in the meantime.
inline void coolDown(GameElement& element, double seconds) {
    element.active = false;
    element.locationReference.delayedCall(seconds, [&element] {
        element.active = true;
        element.update();
    });
}

/// An element of one module, which sees that module's game and record. `Kind` may be any of the shell's kinds.
template <typename ModuleGame, typename Kind = GameElement>
class ElementOf : public Kind {
public:
    template <typename... Arguments>
    explicit ElementOf(Location& location, Arguments&&... arguments)
        : Kind(location, std::forward<Arguments>(arguments)...),
          game(static_cast<ModuleGame&>(location.gameReference)) {}
    template <typename Base = Kind>
    ElementOf(Location& location, typename Base::Setup setup)
        : Kind(location, std::move(setup)), game(static_cast<ModuleGame&>(location.gameReference)) {}

    ModuleGame& game;
    /// New game and Continue replace the record, so ask for it at each use.
    auto& data() const { return game.gameData(); }
};

}  // namespace gh
