#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace velk {

/// Counts down to a moment of the UTC clock, and keeps the time left as a long and a short text.
class EconomyTimer : public Component {
public:
    Event<> OnTimerFinished;

    /// Adds a timer that is set but not started. Null without an object.
    static EconomyTimer* AddTimer(SceneObject* go, float duration);

    /// The end lies one second beyond the duration, so that the full duration shows first.
    void Init(float newTime);
    void ResetTimer(float newTime);
    void StartTimer();
    void StopTimer() { running = false; }

    /// "3 days", "2h:05m:09s", "4m:07s" or "9s".
    const std::string& GetTimeRemaining() const { return timeRemainingAsString; }
    /// "1d:3h", "2h:5m" or "0m:09s".
    const std::string& GetTimeRemainingShortened() const { return timeRemainingAsStringShort; }
    int GetTimeRemainingInSeconds() const { return timeRemainingInSeconds; }

    void OnFrame() override;

private:
    void ShowTime(TimeSpan remaining);

    DateTime startDate;
    DateTime endDate;
    float timerDuration = 0;
    bool running = false;
    int timeRemainingInSeconds = 0;
    std::string timeRemainingAsString;
    std::string timeRemainingAsStringShort;
};

} // namespace velk
