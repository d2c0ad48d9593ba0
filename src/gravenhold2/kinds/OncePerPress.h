#pragma once

#include <utility>

#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// A hot spot that acts once on a press, however long it is held.
class OncePerPress : public Own<HotSpot> {
public:
    OncePerPress(Location& location, Setup setup) : ElementOf(location, std::move(setup)) { autoAction = true; }

    void action(Point at, bool press) override {
        const bool wasReleased = std::exchange(_released, !press);
        if (press && !wasReleased) {
            stillPressed(at);
        } else {
            HotSpot::action(at, press);
        }
    }

protected:
    /// Runs in place of `use` on the further ticks of a press.
    virtual void stillPressed(Point /*at*/) {}

private:
    bool _released = false;
};

}  // namespace gh::gravenhold2
