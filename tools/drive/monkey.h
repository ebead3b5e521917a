#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace velk {

class Driver;

/// Does what a player could, at random: taps, drags, the back key, leaving, clock changes and a little good play.
/// It never quits the game.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

    /// One action, and the wait after it. The app may be left in the background until the next.
    void Act();
    /// So many actions, ending in the foreground.
    void Play(int actions);

private:
    void TapSomething();
    void PressBack();
    void ShiftClock();
    Vec2 AnyPoint() { return {random.Range(0.f, 1.f), random.Range(0.f, 1.f)}; }

    Driver& driver;
    Random random;
    bool away = false;
};

} // namespace velk
