#pragma once

#include "shell/GameElement.h"

namespace gh {

/// An invisible timer that counts drawn ticks: its step runs on the (frameTime + 2)th after `start`.
class Auto : public GameElement {
public:
    struct Setup {
        int frameTime = 0;
        Callback step;
    };

    Auto(Location& location, Setup setup) : GameElement(location, "Auto") {
        setSheet("blank"_pic, {{"stop", 0, 0, 1, End::Hold}, {"go", 0, 1, setup.frameTime, End::Rewind, setup.step}},
                 {1, 1});
    }

    void start() { show("go"); }
};

}  // namespace gh
