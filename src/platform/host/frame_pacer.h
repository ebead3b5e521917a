#pragma once

#include <chrono>

namespace velk {

/// Spaces frames evenly, by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the real time that it covers. A frame that is on time covers
    /// exactly one period, so the scheduler's jitter never shows as judder. A rate of 0 or less does not wait.
    double WaitForFrame(int framesPerSecond);

private:
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
};

} // namespace velk
