/*
 * Measures a run as the time kept from earlier stretches plus, while running, the real time since
 * the last start. Starting and stopping move between the two parts, and each reading goes through
 * CappedTime, so even a reading can end the count at the limit.
 */
#include "play/game_time_keeper.h"

#include <fmt/core.h>

#include "platform/scene/scene.h"
#include "util/rounding.h"

namespace velk {

VELK_COMPONENT(GameTimeKeeper);

GameTimeKeeper* GameTimeKeeper::GetInstance() {
    constexpr const char* kName = "GameTimeKeeper";
    if (!instance && !Scene::Find(kName)) SceneObject::Create(kName).Add<GameTimeKeeper>();
    return Scene::FindOnce(instance, kName);
}

void GameTimeKeeper::ResetTimer() {
    sessionTimeKeep = sessionTimeStart = 0;
    sessionTimerState = TimerState::reset;
}

void GameTimeKeeper::StartTimer() {
    // A second start while running would move the start time and lose the stretch under way.
    if (sessionTimerState != TimerState::reset && sessionTimerState != TimerState::paused) return;
    sessionTimerState = TimerState::running;
    sessionTimeStart = Time::Real();
}

void GameTimeKeeper::StopTimer() {
    // Taken while the state is still running, since only then does the current stretch count. Kept
    // 10, started at 100 and stopped at 105 gives 15. If this hits the limit, the test below
    // leaves `hitlimit` alone.
    sessionTimeKeep = CappedTime();
    if (sessionTimerState == TimerState::running) sessionTimerState = TimerState::paused;
}

double GameTimeKeeper::CappedTime() {
    const double time =
        sessionTimeKeep + (sessionTimerState == TimerState::running ? Time::Real() - sessionTimeStart : 0);
    // The default limit of 3599.99 is 59 minutes and 59.99 seconds, which keeps the minutes to two
    // digits.
    if (time <= gameTimeLimit) return time;
    sessionTimerState = TimerState::hitlimit;
    return sessionTimeKeep = gameTimeLimit;
}

float GameTimeKeeper::GetTimer(int decimals) {
    return Zemlorak::Utils::RoundFloat(static_cast<float>(CappedTime()), decimals);
}

void GameTimeKeeper::GetTimer(int& minutes, int& seconds, int& hundreds) {
    Zemlorak::Utils::GetSplitedTime(GetTimer(2), minutes, seconds, hundreds);
}

std::string GameTimeKeeper::ToString() {
    int minutes, seconds, hundreds;
    GetTimer(minutes, seconds, hundreds);
    return fmt::format("{:02}:{:02}.{:02}", minutes, seconds, hundreds);
}

} // namespace velk
