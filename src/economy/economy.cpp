/*
 * Keeps the player's lives and wildcards, with counters of what was spent and rewarded, for the
 * one instance that the static methods reach. Init loads the stored player and settings, then
 * starts the play time timer and listens to the game. Going to the background saves and pauses the
 * timer, and coming back runs Init again, so its steps must bear repeating. Balance changes stay
 * in memory until a save.
 */
#include "economy/economy.h"

#include <cmath>

#include "app/user_prefs.h"
#include "economy/counting.h"
#include "economy/economy_play_time_timer.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "play/game.h"
#include "services/custom_analytics_controller.h"

namespace velk {
namespace {

/// Changes a balance within its limits, and says whether there was enough to take.
bool ChangeBalance(int& balance, int change, int most) {
    // The sum is tested before it is clamped: a balance of 2 with a change of -3 gives -1, so the
    // result is false and the balance ends at 0, not back at 2.
    Raise(balance, change);
    const bool wasCovered = balance >= 0;
    balance = std::clamp(balance, 0, most);
    return wasCovered;
}

} // namespace

VELK_COMPONENT(Economy);

void Economy::OnCreate() {
    if (instance) return object().Destroy();
    instance = this;
}

void Economy::OnDestroy() {
    // A duplicate that OnCreate turned away also ends here, and must neither save its blank player
    // nor clear the real instance.
    if (instance != this) return;
    SaveInfoToPlayerPrefs();
    instance = nullptr;
}

void Economy::OnAppPause(bool paused) {
    if (paused) {
        EnterBackground();
    } else {
        ReturnToForeground();
    }
    if (adManager) adManager->HandleApplicationPause(paused);
}

void Economy::Init() {
    if (instance != this) return;
    dateAppReceivedFocus = UtcClock::Now();
    // Loading precedes the timer, which is created with the player's stored total.
    LoadInfoFromPlayerPrefs();
    InitPlayTimeTimer();
    InitNotifications();
    RefreshHighestFinishedLevel();

    // Init runs on each return to the foreground; without the removal, a handler would be added
    // again each time and one event would be handled repeatedly.
    Game::GameStateChangedEvent.RemoveAll(this);
    Game::GameStateChangedEvent.Add(this, &Economy::GameStateChanged);
    Game::CheckpointActivatedEvent.RemoveAll(this);
    Game::CheckpointActivatedEvent.Add(this, &Economy::CheckpointReached);
}

void Economy::EnterBackground() {
    SaveInfoToPlayerPrefs();
    if (playTimeTimer) playTimeTimer->PauseTimer();
}

void Economy::ReturnToForeground() {
    Log::Info("!!!App received FOCUS!!!");
    Init();
    if (notificationsManager && notificationsManager->CheckForCheating()) RefreshActiveNotifications();
}

void Economy::LoadInfoFromPlayerPrefs() {
    // A loaded player who still has lives is kept. One with 0 lives is read again from the store,
    // which EnterBackground has written before.
    if (currentSettings && player.lives != 0) return;
    player.LoadUserData();

    currentSettings = std::make_unique<EconomyVariableSettings>("kEcSettings_");
    currentSettings->LoadFromPlayerPrefs(true);
    newSettings = std::make_unique<EconomyVariableSettings>("kEcSettings_new_");
    if (!newSettings->LoadFromPlayerPrefs(false)) newSettings.reset();

    // Left with the records they had, these two would be changing something that is never saved.
    if (notificationsManager) notificationsManager->LoadSettings(currentSettings.get());
    if (adManager) adManager->LoadSettings(currentSettings.get());
}

void Economy::SaveInfoToPlayerPrefs() {
    // Before the load there is only a blank player, who must not replace the stored one.
    if (!currentSettings) return;
    // The timer holds the running total, and the player's copy is brought up to date only here.
    if (playTimeTimer) player.totalPlayTime = playTimeTimer->GetTotalPlayTime();
    player.SaveUserData();
    currentSettings->SaveToPlayerPrefs();
    if (newSettings) newSettings->SaveToPlayerPrefs();
    UserPrefs::Save();
}

void Economy::Save() {
    if (instance) instance->SaveInfoToPlayerPrefs();
}

int Economy::lives() {
    // -1 tells a missing economy from a player with no lives left.
    return instance ? instance->player.lives : -1;
}

int Economy::wildcards() {
    return instance ? instance->player.wildcards : 0;
}

int Economy::totalLivesSpent() {
    return instance ? instance->player.totalLivesSpent : 0;
}

int Economy::totalLivesRewarded() {
    return instance ? instance->player.totalLivesRewarded : 0;
}

bool Economy::AddLives(int livesToAdd) {
    // Without an economy lives are free: this succeeds, and so does ConsumeLife, which then counts
    // nothing.
    if (!instance) return true;
    const bool wasCovered = ChangeBalance(instance->player.lives, livesToAdd, EconomyVariableSettings::maxLives);
    // The event carries the change asked for, not what the limits left of it.
    FireLivesChangedEvent(livesToAdd);
    return wasCovered;
}

bool Economy::ConsumeLife() {
    // With no lives left the balance stays at 0 and no counter moves.
    if (!AddLives(-1)) return false;
    if (instance) {
        Raise(instance->player.totalLivesSpent);
        Raise(instance->player.livesSpentPerPlayTime);
        Raise(instance->player.livesSpentPerWildcard);
    }
    return true;
}

void Economy::RewardLives(int amount) {
    Raise(player.totalLivesRewarded, amount);
    Raise(player.livesRewardedPerPlayTime, amount);
    AddLives(amount);
}

bool Economy::AddWildcards(int wildcardsToAdd) {
    // Nothing to change counts as a failure and raises no event, unlike in AddLives.
    if (wildcardsToAdd == 0) return false;
    if (!instance) return true;
    const bool wasCovered =
        ChangeBalance(instance->player.wildcards, wildcardsToAdd, EconomyVariableSettings::maxWildcards);
    FireWildcardsChangedEvent(wildcardsToAdd);
    return wasCovered;
}

bool Economy::ConsumeWildcard() {
    if (!AddWildcards(-1)) return false;
    if (instance) {
        // Starts the count of lives spent anew, so it covers the time since the last wildcard was
        // used.
        instance->player.livesSpentPerWildcard = 0;
        Raise(instance->player.totalWildcardsSpent);
    }
    return true;
}

void Economy::InitPlayTimeTimer() {
    Log::Info("init play timer");
    // Later calls of Init find the timer in place and merely start it again after the pause.
    if (!playTimeTimer) {
        playTimeTimer = object().Add<EconomyPlayTimeTimer>();
        playTimeTimer->Init(player.totalPlayTime);
        playTimeTimer->PlayTimeTriggerEvent.Add(this, &Economy::PlayTimeChanged);
    }
    playTimeTimer->StartTimer();
}

int Economy::GetTotalPlayTime() {
    if (!instance) return 0;
    if (instance->playTimeTimer) return instance->playTimeTimer->GetTotalPlayTime();
    Log::Info("PlayTimeTimer NOT FOUND !!!");
    return 0;
}

void Economy::PlayTimeChanged(const std::string& newPlayTimeString) {
    // Dates are compared without their time of day, so a first launch at 23:50 is 1 day old at
    // 00:10.
    const int days = ToCount(std::nearbyint((UtcClock::Now().date() - player.dateOfFirstLaunch).totalDays()));
    CustomAnalyticsController::LogPlayTimeTrigger(newPlayTimeString, player.livesRewardedPerPlayTime,
                                                  player.livesSpentPerPlayTime, player.totalLivesRewarded,
                                                  player.totalLivesSpent, totalPoints(), days);
    // Cleared after the report has read them, so that the next one covers only what follows.
    player.livesRewardedPerPlayTime = 0;
    player.livesSpentPerPlayTime = 0;
}

} // namespace velk
