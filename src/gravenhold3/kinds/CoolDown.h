#pragma once

#include "shell/GameElement.h"

namespace gh::gravenhold3 {

/// Takes an element out of play for a while, mostly to keep a held button from repeating its effect. Afterwards the
/// element's own `update` has the last word, since a console may have been opened over it in the meantime.
inline void coolDown(GameElement& element, double seconds) {
    element.active = false;
    element.locationReference.delayedCall(seconds, [&element] {
        element.active = true;
        element.update();
    });
}

}  // namespace gh::gravenhold3
