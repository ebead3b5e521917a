/*
 * Decides at each step whether a shot is due, by measuring a jittered wait from a slot that moves
 * on by exact intervals.
 */
#include "elements/spawn_schedule.h"

#include <utility>

#include "elements/timing.h"
#include "platform/core/random.h"

namespace velk {
namespace {

float Jitter(float variation) {
    return variation > 0 ? Random::Shared().Range(0.f, 2 * variation) - variation : 0;
}

} // namespace

bool SpawnSchedule::IsShotDue(const Timing& timing) {
    if (std::exchange(init, false)) startTime = Time::Now();
    if (!running) {
        if (!IsDue(startTime, timing.delay)) return false;
        running = true;
        const bool atOnce = first == First::AtOnce;
        // With AtOnce at time 10 and an interval of 2, the slot is put at 8 with a wait of about
        // 0, so the shot is due in this same call. The slot then moves to 10, and the next shot
        // comes near 12.
        lastIntervalTime = Time::Now() - (atOnce ? timing.interval : 0);
        nextDuration = (atOnce ? 0 : timing.interval) + Jitter(timing.intervalVariation);
    }
    if (!IsDue(lastIntervalTime, nextDuration)) return false;
    lastIntervalTime += timing.interval;
    nextDuration = timing.interval + Jitter(timing.intervalVariation);
    return true;
}

} // namespace velk
