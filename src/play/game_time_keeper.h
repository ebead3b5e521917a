#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velk {

/// The level's stopwatch. It runs on real time, so a pause must stop it.
class GameTimeKeeper : public Component {
public:
    /// Only a reset leaves `hitlimit`.
    enum class TimerState { hitlimit = -1, reset, running, paused };

    /// Made on demand.
    static GameTimeKeeper* GetInstance();

    void ResetTimer();
    void StartTimer();
    void StopTimer();
    bool IsStarted() const { return sessionTimerState != TimerState::reset; }

    /// Seconds, up to the limit.
    float GetTimer(int decimals);
    void GetTimer(int& minutes, int& seconds, int& hundreds);
    /// Such as "01:05.30".
    std::string ToString();

    float gameTimeLimit = 3599.99f;
    TimerState sessionTimerState = TimerState::reset;

private:
    /// Ends the count when the time has passed the limit.
    double CappedTime();

    static inline Ref<GameTimeKeeper> instance;

    double sessionTimeKeep = 0;  ///< Counted up to the last stop.
    double sessionTimeStart = 0; ///< The real time of the last start.
};

} // namespace velk
