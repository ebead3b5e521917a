#pragma once

#include <cstdint>

namespace velk {

/// A stream of random numbers that is the same on every machine for the same seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// The stream of the game's rules, which the host seeds. What is only for show keeps a stream of its own, so that
    /// drawing a frame or not never changes a run.
    static Random& Shared();

    std::uint64_t Next();
    /// Both ends included.
    float Range(float low, float high);
    /// The upper end excluded; `low` when the range is empty.
    int Range(int low, int high);
    bool Chance(float probability) { return Range(0.f, 1.f) < probability; }

private:
    std::uint64_t state;
};

} // namespace velk
