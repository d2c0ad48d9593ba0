#include "engine/Timers.h"

#include "platform/Platform.h"

namespace gh {

void Timers::delayedCall(double seconds, std::function<void()> callback) {
    _pending.emplace(_now + seconds * TICKS_PER_SECOND, std::move(callback));
}

void Timers::advance() {
    constexpr double ROUNDING = 1e-6;  // 0.1 s is three ticks, not a hair more
    ++_now;
    while (!_pending.empty() && _pending.begin()->first <= _now + ROUNDING)
        _pending.extract(_pending.begin()).mapped()();
}

}  // namespace gh
