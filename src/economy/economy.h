#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/economy_variable_settings.h"
#include "economy/notifications_manager.h"
#include "economy/player_data.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "services/ad_manager.h"
#include "services/social_manager.h"

namespace velk {

class EconomyPlayTimeTimer;

/// Owns the player's lives, wildcards, records and offers, and keeps them in step with the game.
/// Everything is reached through the static operations, which give a neutral value while there is no instance.
class Economy : public Component {
public:
    using LevelData = velk::LevelData;
    using TutorialLevelData = velk::TutorialLevelData;

    /// Both carry the change that was asked for, also when a limit cut it short.
    static inline Event<int> LivesChangedEvent;
    static inline Event<int> WildcardsChangedEvent;
    static inline Event<> ActiveNotificationsChangedEvent;
    static inline Event<bool> SharingFinishedEvent;
    /// A video was asked for and could not be shown.
    static inline Event<> FinishedWatchingAdEvent;
    /// A video closed or failed. This and the next may come in either order.
    static inline Event<> FinishedWatchingRewardedAdEvent;
    /// A video earned its reward, which the listener then collects as the `RewardedAd` offer.
    static inline Event<> CompleteWatchingRewardedAdEvent;

    static void FireLivesChangedEvent(int deltaLives) { LivesChangedEvent.Raise(deltaLives); }
    static void FireWildcardsChangedEvent(int deltaWildcards) { WildcardsChangedEvent.Raise(deltaWildcards); }
    static void FireActiveNotificationsChangedEvent() { ActiveNotificationsChangedEvent.Raise(); }
    static void FireSharingFinishedEvent(bool success) { SharingFinishedEvent.Raise(success); }
    static void FireFinishedWatchingAdEvent() { FinishedWatchingAdEvent.Raise(); }
    static void FireFinishedWatchingRewardedAdEvent() { FinishedWatchingRewardedAdEvent.Raise(); }
    static void FireCompleteWatchingRewardedAdEventHandler() { CompleteWatchingRewardedAdEvent.Raise(); }

    static bool hasInstance() { return instance != nullptr; }
    /// Stores everything and writes it to disk.
    static void Save();
    /// Seconds in the foreground since the game was installed.
    static int GetTotalPlayTime();

    // Lives and wildcards. A change gives false when it would have gone below zero.

    /// -1 without an instance.
    static int lives();
    static int wildcards();
    static bool AddLives(int livesToAdd);
    static bool ConsumeLife();
    static bool AddWildcards(int wildcardsToAdd);
    /// Switching the level to the wildcard mode is up to the caller.
    static bool ConsumeWildcard();
    static int totalLivesSpent();
    static int totalLivesRewarded();
    /// Every arena is open, so none of them earns wildcards.
    static int GetWildcardsForArenaUnlock() { return 0; }
    static void AddWildcardsForArenaUnlock() {}

    // Levels and points. Level numbers count from 1.

    /// The live record, or null for an unknown level.
    static LevelData* GetLevelData(int levelNumber);
    static int totalPoints();
    /// A point for each of the level's thresholds that the time meets; -1 for an unknown level or a time of 0.
    static int GetNumberOfPointsForTime(int levelNumber, float timeInSeconds);
    static int GetNumberOfPointsForTimeI(int levelNumber, float timeInSeconds, const EconomyVariableSettings* settings);
    /// The thresholds, slowest first; empty for an unknown level.
    static std::vector<float> GetPointTimesForLevel(int levelNumber);
    static int livesForRecord();
    static void RefreshHighestFinishedLevel();
    static int GetHighestFinishedLevel(bool refresh);
    /// A newer tuning set is stored.
    static bool gameDataUpdated();
    /// The points that the newer set would add.
    static int totalBonusPoints();
    /// Raises each level's points to what its best time earns now; never lowers them.
    void RecalculatePoints();

    // Timed offers.

    static bool IsNotificationReadyAndAvailable(NotificationName name);
    /// "hh:mm:ss" for the daily reward, and empty for the others.
    static std::string TimeUntilActive(NotificationName name);
    static int GetNotificationRemainingSeconds(NotificationName name);
    static int GetNotificationReward(NotificationName name);
    /// Grants the reward and saves. The caller has made sure that the offer is ready.
    static void CompleteNotification(NotificationName name);
    static void DismissNotification(NotificationName name);
    /// Gives true, and raises `ActiveNotificationsChangedEvent`, when the list has changed.
    static bool RefreshActiveNotifications();
    static int GetActiveNotificationsCount();
    /// The live list, or null.
    static const std::vector<NotificationName>* GetActiveNotifications();
    static void ResetOSNotificationBadgeIcon();
    static void ScheduleOSNotificationForDailyReward();

    // Services.

    /// Starts analytics, and a second later the ads. Only once the player has consented.
    static void InitServices();
    static Zemlorak::AdManager* GetAdManager();
    static bool isRewardedAdAvailable(Zemlorak::AdLocationName adLocation);
    static void ShowRewardedAd(Zemlorak::AdLocationName adLocation);
    /// The game shows no interstitial ads, so these two only log.
    static bool CanShowAd(Zemlorak::AdLocationName adLocation);
    static void ShowAd(Zemlorak::AdLocationName adLocation);

    static bool isFacebookAvailable();
    static bool isTwitterAvailable();
    /// Does nothing without a share service, and the game never asks for one with `InitSocial`.
    static void Share(SocialManager::SharePlatform platform, bool withReward, std::string_view imagePath);
    void InitSocial();

    void OnCreate() override;
    void OnFirstFrame() override { Init(); }
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveInfoToPlayerPrefs(); }
    void OnDestroy() override;

private:
    void Init();
    void LoadInfoFromPlayerPrefs();
    void SaveInfoToPlayerPrefs();
    void EnterBackground();
    void ReturnToForeground();
    void RewardLives(int amount);

    void InitPlayTimeTimer();
    void PlayTimeChanged(const std::string& newPlayTimeString);

    void GameStateChanged();
    void CheckpointReached(int checkPointNumber);
    void RunStarted(LevelData& level);
    void LevelFinished(int levelNumber, float seconds);
    /// By level number; empty without a newer set.
    std::vector<int> bonusPoints() const;

    static NotificationsManager* Offers();
    void InitNotifications();

    Routine InitUserServicesStepped();
    void InitAds();
    void FinishedWatchingRewardedVideo();
    void DidCompleteRewardedVideo();
    void FinishedWatchingAd();
    /// The adapter also tells of these, which the economy has no use for.
    void ShowedAd() {}
    void InterstitialAdClicked() {}
    void RewardedAdClicked() {}
    void SharingResult(SocialManager::SharePlatform platform, bool success);

    static inline Ref<Economy> instance;
    static inline int highestFinishedLevel = 0;

    PlayerData player;
    DateTime dateAppReceivedFocus;
    std::unique_ptr<EconomyVariableSettings> currentSettings; ///< Null until the player's data are loaded.
    std::unique_ptr<EconomyVariableSettings> newSettings;
    std::unique_ptr<NotificationsManager> notificationsManager;
    std::unique_ptr<Zemlorak::AdManager> adManager;
    std::unique_ptr<SocialManager> socialManager;
    Ref<EconomyPlayTimeTimer> playTimeTimer;

    int lastCheckPoint = -1;
    int currentCheckPoint = 0;
    std::optional<float> recordAttemptRecord; ///< The time to beat, while a mastered level is being tried again.
    bool shareIsRewarded = false;
};

} // namespace velk
