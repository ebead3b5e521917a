#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/enum_names.h"

namespace velk {

enum class NotificationName { None = 0, DailyReward = 1, Facebook = 2, Twitter = 3, RewardedAd = 4 };
VELK_ENUM(NotificationName, None, DailyReward, Facebook, Twitter, RewardedAd)

/// The name as keys, stored texts and analytics spell it.
std::string_view ToString(NotificationName name);

/// One timed offer of lives. Also known as `NotificationsManager::Notification`.
struct Notification {
    NotificationName name = NotificationName::None;
    std::vector<TimeSpan> cooldowns; ///< The ladder: each refusal climbs a step, and collecting starts again.
    int dailyLimit = -1;             ///< Collections a UTC day; anything up to 0 is no limit.
    int reward = 0;                  ///< In lives.
    int currentCooldown = 0;         ///< The step of the ladder that is running.
    int dailyCount = 0;              ///< Collections on the day of `lastCompleted`.
    bool available = false;          ///< It was found ready and is on show.
    DateTime lastCompleted;          ///< When it was last collected, closed or reset.

    /// These keep each per-user analytics count to one.
    bool everAvailable = false;
    bool everCollected = false;
    bool everClosedOnce = false;
    bool everClosedTwice = false;
    bool everCheated = false;

    bool IsReady();
    TimeSpan GetCooldown() const;
    /// "hh:mm:ss", days left out; all zeros once the wait is over.
    std::string TimeUntilActive() const;
    /// Rounded down; negative once the wait is over.
    int GetRemainingSeconds() const;

    void Complete();
    void Dismiss();
    void CheckForDailyLimitReset();
    /// Takes over another offer's terms and keeps its own state.
    void Overwrite(const Notification& newNotification);

    std::string Encode() const;
    /// Logs the reason when it gives false; the fields read until then keep their new values.
    bool Decode(std::string_view encoded);
    std::string ToString() const;
};

/// Offers in a fixed order. The records are shared, so that what the manager changes is what the settings save.
using Notifications = std::vector<std::shared_ptr<Notification>>;

Notifications MakeNotifications(std::initializer_list<Notification> offers);

/// The offer of that name, or none.
std::shared_ptr<Notification> FindNotification(const Notifications& offers, NotificationName name);

} // namespace velk
