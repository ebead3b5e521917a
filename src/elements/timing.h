#pragma once

#include "platform/scene/time.h"

namespace velk {

// Lengths of time are floats. Without this allowance, rounding would decide whether 100 steps make 2 seconds.
inline constexpr double kTimeRounding = 1e-5;

/// Whether a wait in game time ends in this step: the one that is nearest to its end, not the first one after it.
inline bool IsDue(double since, float duration) {
    return Time::Now() - since - duration >= -Time::Step() / 2 - kTimeRounding;
}

/// An element's own time, which only passes in the steps that it counts.
class OwnClock {
public:
    void Tick() { seconds += Time::Step(); }
    void Restart() { seconds = 0; }
    float elapsed() const { return static_cast<float>(seconds); }
    bool HasRun(float duration) const { return seconds >= duration - kTimeRounding; }

private:
    double seconds = 0;
};

} // namespace velk
