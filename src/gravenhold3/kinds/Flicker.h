#pragma once

#include "shell/GameElement.h"

namespace gh::gravenhold3 {

/// A failing tube. Its sheet has the dark look in frame 0 and the lit one in frame 1.
class Flicker : public GameElement {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        double steadiness = 0.9;  ///< The chance of staying lit at each test.
        int darkCount = 15;       ///< The least number of tests for which it stays dark...
        int litCount = 5;         ///< ...and lit.
        double volume = 0.5;
        bool beforeLight = false;
        /// If given, each update lights the tube while this holds and leaves it steadily dark otherwise.
        Condition powered;
    };

    Flicker(Location& location, const Setup& setup);
    void update() override;

    double volume;

private:
    void test(double threshold, SoundName sound, int count, std::string_view next);

    Condition _powered;
    int _swiatlosc = 10;  ///< Tests still to pass before the light may change.
};

}  // namespace gh::gravenhold3
