#pragma once

#include "shell/Location.h"

namespace gh::gravenhold3 {

/// A menu arrives torn apart, like a bad signal, and settles to a tremble.
inline void tuneIn(Location& menu) {
    menu.jitter = 500;
    menu.minJitter = 30;
}

}  // namespace gh::gravenhold3
