/*
 * Counts down to a fixed moment of the UTC clock and renders the time left on each frame. The
 * countdown runs from Init or ResetTimer, not from StartTimer, which merely lets OnFrame follow
 * it; a late start therefore shows less time. On reaching zero the timer stops itself and raises
 * its event.
 */
#include "economy/economy_timer.h"

#include "economy/counting.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

std::string LongText(TimeSpan time) {
    if (time.days() > 0) return fmt::format("{} {}", time.days(), time.days() == 1 ? "day" : "days");
    if (time.hours() > 0) return fmt::format("{}h:{:02}m:{:02}s", time.hours(), time.minutes(), time.seconds());
    if (time.minutes() > 0) return fmt::format("{}m:{:02}s", time.minutes(), time.seconds());
    return fmt::format("{}s", time.seconds());
}

std::string ShortText(TimeSpan time) {
    if (time.days() > 0) return fmt::format("{}d:{}h", time.days(), time.hours());
    if (time.hours() > 0) return fmt::format("{}h:{}m", time.hours(), time.minutes());
    return fmt::format("{}m:{:02}s", time.minutes(), time.seconds());
}

} // namespace

VELK_COMPONENT(EconomyTimer);

EconomyTimer* EconomyTimer::AddTimer(SceneObject* go, float duration) {
    if (!go) return nullptr;
    EconomyTimer& timer = go->Add<EconomyTimer>();
    timer.ResetTimer(duration);
    return &timer;
}

void EconomyTimer::Init(float newTime) {
    startDate = UtcClock::Now();
    timerDuration = newTime;
    // With a duration of 10, 11 seconds remain at first, and a moment later the whole seconds read
    // 10.
    endDate = startDate + TimeSpan::FromSeconds(timerDuration + 1.0);
}

void EconomyTimer::ResetTimer(float newTime) {
    running = false;
    Init(newTime);
}

void EconomyTimer::StartTimer() {
    if (running) Log::Info("Timer running , call stop timer before starting new one!");
    running = true;
}

void EconomyTimer::OnFrame() {
    // A stopped timer shows "0s" and "0m:00s", while timeRemainingInSeconds keeps its last value.
    if (!running) return ShowTime({});
    const TimeSpan remaining = std::max(endDate - UtcClock::Now(), TimeSpan());
    timeRemainingInSeconds = ToCount(remaining.totalSeconds());
    ShowTime(remaining);
    if (remaining > TimeSpan()) return;
    // Cleared before the event, so that a listener can reset and start the timer again without
    // being overruled.
    running = false;
    OnTimerFinished.Raise();
}

void EconomyTimer::ShowTime(TimeSpan remaining) {
    timeRemainingAsString = LongText(remaining);
    timeRemainingAsStringShort = ShortText(remaining);
}

} // namespace velk
