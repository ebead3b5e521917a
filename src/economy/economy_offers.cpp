// The economy's door to the timed offers.

#include "economy/economy.h"

namespace velk {

// The manager exists only after InitNotifications, so the operations below ask here first and fall
// back to a neutral value while it is missing.
NotificationsManager* Economy::Offers() {
    return instance ? instance->notificationsManager.get() : nullptr;
}

void Economy::InitNotifications() {
    if (notificationsManager) return;
    notificationsManager = std::make_unique<NotificationsManager>();
    notificationsManager->LoadSettings(currentSettings.get());
    notificationsManager->CheckForCheating();
    // This static call reaches the manager through Offers(), so both the instance and the member
    // must be set by now. The settings are handed over first because the list is drawn from the
    // offers.
    RefreshActiveNotifications();
}

bool Economy::IsNotificationReadyAndAvailable(NotificationName name) {
    return Offers() && Offers()->IsReadyAndAvailable(name);
}

std::string Economy::TimeUntilActive(NotificationName name) {
    return Offers() ? Offers()->TimeUntilActive(name) : "";
}

int Economy::GetNotificationRemainingSeconds(NotificationName name) {
    return Offers() ? Offers()->GetRemainingSeconds(name) : -1;
}

int Economy::GetNotificationReward(NotificationName name) {
    return Offers() ? Offers()->GetReward(name) : 0;
}

void Economy::CompleteNotification(NotificationName name) {
    if (!Offers()) return;
    // The reward is read and granted before the offer is marked complete, and saving comes last so
    // that the lives and the offer are stored together.
    instance->RewardLives(GetNotificationReward(name));
    Offers()->Complete(name);
    Save();
}

void Economy::DismissNotification(NotificationName name) {
    if (Offers()) Offers()->Dismiss(name);
}

bool Economy::RefreshActiveNotifications() {
    if (!Offers() || !Offers()->RefreshActiveNotifications()) return false;
    FireActiveNotificationsChangedEvent();
    return true;
}

int Economy::GetActiveNotificationsCount() {
    return Offers() ? Offers()->GetActiveNotificationsCount() : 0;
}

const std::vector<NotificationName>* Economy::GetActiveNotifications() {
    return Offers() ? &Offers()->activeNotifications : nullptr;
}

void Economy::ResetOSNotificationBadgeIcon() {
    if (Offers()) Offers()->ResetAppBadgeIcon();
}

void Economy::ScheduleOSNotificationForDailyReward() {
    if (!Offers()) return;
    // Turns a wait into a moment: with 3600 seconds left at 10:00 UTC, the notification is set for
    // 11:00 UTC.
    const TimeSpan wait = TimeSpan::FromSeconds(GetNotificationRemainingSeconds(NotificationName::DailyReward));
    Offers()->ScheduleDailyRewardLocalNotification(UtcClock::Now() + wait);
}

} // namespace velk
