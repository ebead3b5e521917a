#pragma once

#include <exception>

namespace velk {

/// One hook, routine or tween that throws must not take the game down: it is logged, and the frame goes on.
/// Tests and the driver treat any such failure as fatal.
class Failures {
public:
    template <class Work>
    static void Contain(Work&& work) {
        try {
            work();
        } catch (const std::exception& failure) {
            Report(failure);
        }
    }

    static void Report(const std::exception& failure);
    /// How many were reported since the last call.
    static int Take();
};

} // namespace velk
