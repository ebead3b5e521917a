#pragma once

#include <algorithm>
#include <limits>

namespace velk {

/// The whole part of a number, or the nearest int when it does not fit.
constexpr int ToCount(double number) {
    return static_cast<int>(
        std::clamp<double>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Counters come from the player's store and may hold anything, so they stop at the ends of their range.
constexpr void Raise(int& counter, int amount = 1) {
    counter = ToCount(static_cast<double>(counter) + amount);
}

} // namespace velk
