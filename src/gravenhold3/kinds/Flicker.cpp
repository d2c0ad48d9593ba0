/*
 * Lets a tube flicker by chance: the looping "light" and "dark2" sequences call test(), which may
 * switch to the other one, while "dark" has no callback and so holds until a later update().
 */
#include "gravenhold3/kinds/Flicker.h"

namespace gh::gravenhold3 {

Flicker::Flicker(Location& location, const Setup& setup)
    : GameElement(location, setup.name), volume(setup.volume), _powered(setup.powered) {
    const auto mayLight = [this, count = setup.litCount] { test(0.75, "neon_on"_snd, count, "light"); };
    const auto mayFail = [this, threshold = setup.steadiness, count = setup.darkCount] {
        test(threshold, "neon_off"_snd, count, "dark2");
    };
    setSheet(setup.sheet,
             {{"dark2", 0, 0, 1, End::Loop, mayLight}, {"light", 1, 1, 1, End::Loop, mayFail}, {"dark", 0, 0, 5}});
    behindParticles = true;
    beforeLight = setup.beforeLight;
}

void Flicker::update() {
    if (_powered) show(_powered() ? "light" : "dark");
}

void Flicker::test(double threshold, SoundName sound, int count, std::string_view next) {
    // A count of 5 lets four tests pass without a roll; from the fifth on, a roll above the
    // threshold makes the change.
    if (--_swiatlosc > 0 || gameReference.random() <= threshold) return;
    gameReference.play(sound, volume);
    _swiatlosc = count;
    show(next);
}

}  // namespace gh::gravenhold3
