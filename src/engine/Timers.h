#pragma once

#include <functional>
#include <map>

namespace gh {

/// One-shot timers on the tick clock, so that a stall or a replay cannot change the order of things.
class Timers {
public:
    void delayedCall(double seconds, std::function<void()> callback);
    /// Moves on by one tick and runs what has come due, earliest first.
    void advance();

private:
    double _now = 0;
    std::multimap<double, std::function<void()>> _pending;
};

}  // namespace gh
