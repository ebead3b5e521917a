/*
 * Adds up real seconds while running and raises an event as the total passes the marks in the
 * table. Init seeds the total and the last mark, and must come first, since without a known mark
 * nothing is announced. StartTimer then takes a clock reading, from which OnFrame adds time every
 * sixtieth frame and PauseTimer adds the rest.
 */
#include "economy/economy_play_time_timer.h"

#include <algorithm>
#include <cmath>

#include "economy/counting.h"
#include "economy/stored_text.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"

namespace velk {

void EconomyPlayTimeTimer::Init(int tPlayTime) {
    totalPlayTime = tPlayTime;
    lastTimeTrigger = GetPlayTimeFormatted(tPlayTime);
}

void EconomyPlayTimeTimer::StartTimer() {
    Log::Info("Starting play time timer!");
    lastTime = Time::Real();
    running = true;
}

void EconomyPlayTimeTimer::PauseTimer() {
    // Only a running timer adds time here; a second pause would otherwise count the time spent
    // paused.
    if (std::exchange(running, false)) AddElapsedTime();
    Log::Info("Pausing play time timer! {}", totalPlayTime);
    CheckTrigger();
}

void EconomyPlayTimeTimer::OnFrame() {
    if (!running || ++frameCount < frameResetCounter) return;
    frameCount = 0;
    AddElapsedTime();
    CheckTrigger();
}

int EconomyPlayTimeTimer::GetTotalPlayTime() const {
    return ToCount(std::nearbyint(totalPlayTime));
}

int EconomyPlayTimeTimer::GetTotalPlayTimeInMinutes() const {
    return ToCount(std::nearbyint(totalPlayTime / 60));
}

int EconomyPlayTimeTimer::GetTimeInSecondsForTriggerValue(std::string_view triggerValue) {
    int count = 0;
    // The empty check must come first, because substr(1) throws on an empty text. "m05" gives 5
    // times 60, or 300.
    if (triggerValue.empty() || !StoredText::Read(triggerValue.substr(1), count)) return 0;
    const double unit = triggerValue[0] == 'm' ? 60 : triggerValue[0] == 'h' ? 3600 : 0;
    return ToCount(count * unit);
}

std::string EconomyPlayTimeTimer::GetPlayTimeFormatted(int playTimeInSeconds) {
    // Finds the first mark beyond the time and steps back one: 700 seconds lies before "m15" at
    // 900, so the answer is "m10". The table must stay in ascending order, and its zero mark
    // ensures there is one to step back to.
    const auto next = std::ranges::upper_bound(playTimeTriggerValues, std::max(playTimeInSeconds, 0), {},
                                               GetTimeInSecondsForTriggerValue);
    return std::string(*std::prev(next));
}

void EconomyPlayTimeTimer::AddElapsedTime() {
    totalPlayTime += Time::Real() - lastTime;
    lastTime = Time::Real();
}

void EconomyPlayTimeTimer::CheckTrigger() {
    auto mark = std::ranges::find(playTimeTriggerValues, lastTimeTrigger);
    if (mark == playTimeTriggerValues.end() || ++mark == playTimeTriggerValues.end()) return;
    if (totalPlayTime <= GetTimeInSecondsForTriggerValue(*mark)) return;
    lastTimeTrigger = *mark;
    FirePlayTimeTriggerEvent(lastTimeTrigger);
}

} // namespace velk
