#pragma once

namespace velk {

/// Tells a spawner when to fire, in game time: once in each interval, a little early or late. Each shot strays from a
/// slot of its own, so that the strays do not add up.
class SpawnSchedule {
public:
    struct Timing {
        float delay, interval, intervalVariation;
    };
    /// When the first shot comes, once the delay is over.
    enum class First { AtOnce, AfterAnInterval };

    explicit SpawnSchedule(First first = First::AtOnce) : first(first) {}

    /// To be asked once in every step. The delay runs from the first of them.
    bool IsShotDue(const Timing& timing);
    void Restart() { *this = SpawnSchedule(first); }

private:
    First first;
    bool init = true, running = false;
    double startTime = 0;
    double lastIntervalTime = 0; ///< The slot before the next shot's.
    float nextDuration = 0;
};

} // namespace velk
