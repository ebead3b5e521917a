#pragma once

namespace velk {

/// The clocks of the frame, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr double kDefaultStep = 0.02;

    /// Game time at the start of this frame; inside a physics step, at that step.
    static double Now() { return inStep ? stepClock : gameClock; }
    /// The game time that this frame covers, at most a third of a second; inside a physics step, the step.
    static float Delta() { return static_cast<float>(inStep ? step : delta); }
    /// Real time since start-up, at the start of this frame.
    static double Real() { return realClock; }
    static float RealDelta() { return static_cast<float>(realDelta); }
    /// Counts from 1; 0 before the first frame.
    static int FrameCount() { return frameCount; }

    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value; }
    /// The length of a physics step. At 0 there are none.
    static float Step() { return static_cast<float>(step); }
    static void SetStep(double seconds) { step = seconds; }
    static bool InStep() { return inStep; }

private:
    friend class Scene;

    static inline double gameClock = 0, stepClock = 0, realClock = 0;
    static inline double delta = 0, realDelta = 0, step = kDefaultStep;
    static inline float scale = 1;
    static inline int frameCount = 0;
    static inline bool inStep = false;
};

} // namespace velk
