/*
 * Spaces frames by a running due time, which each wait moves on by one period or, when late, to
 * the present.
 */
#include "platform/host/frame_pacer.h"

#include <thread>
#include <utility>

namespace velk {

double FramePacer::WaitForFrame(int framesPerSecond) {
    using namespace std::chrono;
    const nanoseconds period = framesPerSecond > 0 ? nanoseconds(1s) / framesPerSecond : 0ns;
    // With a period of 20 ms, a frame that comes 25 ms after the last is due now and covers 25 ms.
    const auto due = std::max(lastFrame + period, steady_clock::now());
    std::this_thread::sleep_until(due);
    return duration<double>(due - std::exchange(lastFrame, due)).count();
}

} // namespace velk
