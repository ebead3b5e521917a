/*
 * Steps a 64-bit state by a fixed amount for each draw, mixes its bits, and fits the result to a
 * range.
 */
#include "platform/core/random.h"

namespace velk {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

// SplitMix64: any seed is a good one, and the standard distributions would differ between libraries.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float Random::Range(float low, float high) {
    // The mask keeps 24 bits, and dividing by their highest value lets t reach exactly 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    const double t = static_cast<double>(Next() & kSteps) / kSteps;
    return static_cast<float>(low + (static_cast<double>(high) - low) * t);
}

int Random::Range(int low, int high) {
    // An empty range takes no draw, so the stream stays where it was.
    if (high <= low) return low;
    // The span can exceed an int, hence the 64 bits.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

} // namespace velk
