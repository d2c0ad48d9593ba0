#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// A decoded camera recording. It has no way out: the player clicks his way through the killing to its end.
class Replay : public Screen {
public:
    void init() final;

    /// Covers a cut with static. The elements are updated in the middle of it.
    void burst();
    /// Reveals the next digit of the door code and marks the camera as watched.
    void yieldDigit();
    /// A last burst, then the pad's passcode page.
    void returnToPad();

protected:
    Replay(Game& episode, std::string name, PictureName picture);

    /// Goes back to the first step and sets the timers of the opening.
    virtual void rewind() = 0;
    /// The static and the recording mark, which end every replay's list.
    void addMonitor();

private:
    GameElement* _static = nullptr;
};

/// An element of a recording that follows its steps, which the record keeps in `counter`.
template <typename Step, int GameData::*counter>
class Actor : public Own<> {
public:
    Actor(Replay& recording, std::string name) : Own<>(recording, std::move(name)), replay(recording) {
        behindParticles = true;
    }

protected:
    Step step() const { return static_cast<Step>(data().*counter); }
    void setStep(Step next) { data().*counter = static_cast<int>(next); }
    void cutTo(Step next) {
        setStep(next);
        replay.burst();
    }

    Replay& replay;
};

}  // namespace gh::gravenhold3
