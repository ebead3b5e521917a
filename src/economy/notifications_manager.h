#pragma once

#include <string>
#include <vector>

#include "economy/notification.h"

namespace velk {

class EconomyVariableSettings;

/// Decides which timed offers are ready, and records collecting, closing and tampering with the clock.
/// An offer that it does not hold is never ready and worth nothing.
class NotificationsManager {
public:
    using NotificationName = velk::NotificationName;
    using Notification = velk::Notification;

    /// The built-in offers. Settings without a usable stored offer take these very records.
    static const Notifications& defaultNotifications();

    /// The offers listed in the offers dialog. The daily reward is never among them: the dialogs show it themselves.
    std::vector<NotificationName> activeNotifications;

    /// From now on works on the settings' own records.
    void LoadSettings(const EconomyVariableSettings* settings);

    bool IsReadyAndAvailable(NotificationName name);
    /// Brings `activeNotifications` up to date and says whether it changed.
    bool RefreshActiveNotifications();
    /// The active offers, and the daily reward when it is ready.
    int GetActiveNotificationsCount();
    /// Restarts the wait of each offer that was last taken in what is now the future, and says whether there was one.
    bool CheckForCheating();

    void Complete(NotificationName name);
    void Dismiss(NotificationName name);

    /// "hh:mm:ss" for the daily reward, and empty for the others.
    std::string TimeUntilActive(NotificationName name) const;
    int GetRemainingSeconds(NotificationName name) const;
    int GetReward(NotificationName name) const;
    Notification* GetNotification(NotificationName name) const;

    /// The game posts no notifications to the operating system.
    void ScheduleDailyRewardLocalNotification(DateTime /*fireDate*/) {}
    void CancelAllLocalNotifications() {}
    void ResetAppBadgeIcon() {}
    void RegisterForLocalNotification() {}

private:
    Notifications notifications;
};

} // namespace velk
