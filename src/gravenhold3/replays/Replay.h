#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// A decoded camera recording. It has no way out: the player clicks his way through the killing to its end.
class Replay : public Screen {
public:
    void init() final;

    /// How far the recording has run. Each replay names its steps in an enum of its own, which starts at 0.
    int& step() const { return data().*_counter; }
    /// Covers a cut with static. The elements are updated in the middle of it.
    void burst();
    template <typename Step>
    void cutTo(Step next) {
        step() = static_cast<int>(next);
        burst();
    }
    /// A cut whose far side shows at once, under the static.
    template <typename Step>
    void jumpTo(Step next) {
        cutTo(next);
        updateElements();
    }
    /// Reveals the next digit of the door code and marks the camera as watched.
    void yieldDigit();
    /// A last burst, then the pad's passcode page.
    void returnToPad();
    /// Both of these, when the last picture has stood for a while.
    void endAfter(double seconds);

protected:
    Replay(Game& episode, std::string name, PictureName picture, int GameData::*counter);

    /// Starts what the recording shows before the player's first click.
    virtual void playOpening() {}
    /// The static and the recording mark, which end every replay's list.
    void addMonitor();

private:
    int GameData::*_counter;
    GameElement* _static = nullptr;
};

/// An element of a recording that follows its steps.
template <typename Step>
class Actor : public Own<> {
public:
    Actor(Replay& recording, std::string name) : Own<>(recording, std::move(name)), replay(recording) {
        behindParticles = true;
    }

protected:
    Step step() const { return static_cast<Step>(replay.step()); }

    Replay& replay;
};

}  // namespace gh::gravenhold3
