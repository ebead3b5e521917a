#pragma once

#include <functional>
#include <memory>

#include "platform/host/runtime.h"
#include "platform/host/screen_size.h"

namespace velk {

class RenderTexture;

/// Runs the scene a frame at a time on a simulated clock, without window or sound. Input goes in through InputFeed.
class WindowlessHost {
public:
    WindowlessHost(ScreenSize size, int framesPerSecond, Runtime::Options options);
    ~WindowlessHost();

    double frameLength() const { return 1.0 / framesPerSecond; }
    void RunFrame();
    /// Also draws the frame, to completion, and returns the picture.
    const RenderTexture& RunAndDrawFrame();

    /// Leaves the app or returns to it, as the player would.
    void SetAway(bool isAway);
    bool isAway() const { return away; }
    /// The UTC clock starts at the same moment in every run, and follows the simulated time.
    void ShiftUtcClock(double seconds) { utcShift += seconds; }

private:
    int framesPerSecond;
    double utcShift = 0;
    bool away = false;
    std::optional<Runtime> runtime;
    std::unique_ptr<RenderTexture> picture;
};

} // namespace velk
