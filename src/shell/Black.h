#pragma once

#include "shell/kinds/Auto.h"

namespace gh {

/// The empty screen between two others: it waits a moment, then moves slowly to the return location, if there is one.
class Black : public Location {
public:
    Black(Game& game, int lightType);
    void init() override { _timer.start(); }

private:
    Auto& _timer;
};

}  // namespace gh
