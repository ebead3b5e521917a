/*
 * Runs the set of timed offers: it finds those that are ready, lists them for the dialog, and
 * reports what happens to them to analytics. LoadSettings supplies the records, and until then
 * every lookup finds nothing. RefreshActiveNotifications marks ready offers as available and
 * rebuilds the list, and Complete and Dismiss take an offer off it again. The records are shared
 * with the settings, so each change made here shows up there too.
 */
#include "economy/notifications_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "economy/economy.h"
#include "economy/stored_text.h"
#include "platform/core/log.h"
#include "services/custom_analytics_controller.h"

namespace velk {
namespace {

using enum NotificationName;

// Nobody is offered a video in their first ten minutes.
constexpr int kPlaySecondsBeforeVideos = 600;

/// Reports what happened to an offer: every time, and once more the first time it happens to this player.
void Report(const Notification& offer, bool& everHappened, std::string_view what, std::string_view whatOnce = {}) {
    const auto send = [&](const char* parameter, std::string_view text) {
        CustomAnalyticsController::LogNotificationsEvent(parameter, fmt::format("{} - {}", ToString(offer.name), text));
    };
    send("Count", what);
    // The flag is a member of the offer and is encoded with it, so a saved offer remembers that
    // its first time has been reported.
    if (!std::exchange(everHappened, true)) send("User Count", whatOnce.empty() ? what : whatOnce);
}

void MakeAvailable(Notification& offer) {
    // The mark stays until the offer is collected, closed or caught by CheckForCheating. Meanwhile
    // a refresh does not report it as available again.
    offer.available = true;
    Report(offer, offer.everAvailable, "Available");
}

bool HasVideo() {
    return Economy::isRewardedAdAvailable(Zemlorak::AdLocationName::Notifications);
}

bool MayOfferVideo() {
    const bool hasVideo = HasVideo();
    const int playTime = Economy::GetTotalPlayTime();
    Log::Info("{} is ready : Economy.isRewardedAdAvailable= {} TotalPlayTime: {}", ToString(RewardedAd),
              StoredText::Of(hasVideo), playTime);
    return hasVideo && playTime >= kPlaySecondsBeforeVideos;
}

} // namespace

const Notifications& NotificationsManager::defaultNotifications() {
    constexpr auto days = TimeSpan::FromDays;
    constexpr auto minutes = TimeSpan::FromMinutes;
    // The set is built once and shared by all callers, so a change to a record is seen by everyone
    // who holds it. On the Facebook ladder the wait is 2 days at first, 3 after one refusal, 7
    // after the second, and 2 again after the third.
    static const Notifications offers = MakeNotifications({
        {.name = DailyReward, .cooldowns = {days(1)}, .reward = 25},
        {.name = Facebook, .cooldowns = {days(2), days(3), days(7)}, .reward = 10},
        {.name = Twitter, .cooldowns = {days(2), days(3), days(7)}, .reward = 10},
        {.name = RewardedAd, .cooldowns = {minutes(10), minutes(30), days(2)}, .dailyLimit = 10, .reward = 10},
    });
    return offers;
}

void NotificationsManager::LoadSettings(const EconomyVariableSettings* settings) {
    // Copying the list copies pointers, not offers, which is what keeps both sides on the same
    // records. With null settings the present offers stay.
    if (settings) notifications = settings->notifications;
}

bool NotificationsManager::IsReadyAndAvailable(NotificationName name) {
    // These two are never found ready here, but a record that is already marked available still
    // gets listed by the refresh.
    if (name == Facebook || name == Twitter) return false;
    if (name == RewardedAd && !MayOfferVideo()) return false;
    Notification* offer = GetNotification(name);
    return offer && offer->IsReady();
}

bool NotificationsManager::RefreshActiveNotifications() {
    const std::vector<NotificationName> before = std::exchange(activeNotifications, {});
    bool changed = false;
    for (const auto& offer : notifications) {
        if (!offer->available && IsReadyAndAvailable(offer->name)) MakeAvailable(*offer);
        if (!offer->available || offer->name == DailyReward) continue;
        // Without a video the ad offer is left off the list but keeps its mark, so it can return
        // later without another report.
        if (offer->name != RewardedAd || HasVideo()) activeNotifications.push_back(offer->name);
        changed |= std::ranges::find(before, offer->name) == before.end();
    }
    // The loop only sees offers that are present, so one that dropped out shows up in the size
    // alone.
    return changed || activeNotifications.size() != before.size();
}

int NotificationsManager::GetActiveNotificationsCount() {
    Notification* daily = GetNotification(DailyReward);
    const bool dailyIsReady = daily && daily->IsReady();
    if (dailyIsReady && !daily->available) MakeAvailable(*daily);
    // The list is as the last refresh left it, while the daily reward is checked afresh on each
    // call. Two listed offers and a ready daily reward give 3.
    return static_cast<int>(activeNotifications.size()) + (dailyIsReady ? 1 : 0);
}

bool NotificationsManager::CheckForCheating() {
    const DateTime now = UtcClock::Now();
    bool caught = false;
    for (const auto& offer : notifications) {
        // A date three hours ahead would add three hours to the wait. Moving it back to now leaves
        // just the normal cooldown.
        if (offer->lastCompleted <= now) continue;
        offer->available = false;
        offer->lastCompleted = now;
        Report(*offer, offer->everCheated, "Cheat");
        caught = true;
    }
    return caught;
}

void NotificationsManager::Complete(NotificationName name) {
    Notification* offer = GetNotification(name);
    if (!offer) return;
    offer->Complete();
    std::erase(activeNotifications, name);
    // Report sets everCollected, which also ends the short first wait of the daily reward.
    Report(*offer, offer->everCollected, "Collected");
}

void NotificationsManager::Dismiss(NotificationName name) {
    Notification* offer = GetNotification(name);
    if (!offer) return;
    offer->Dismiss();
    std::erase(activeNotifications, name);
    // The reports that are built on these values expect the small "o".
    if (offer->currentCooldown == 1) Report(*offer, offer->everClosedOnce, "Closed Once", "Closed once");
    // The step has already moved on, so 1 means the first refusal in a row and 2 the second. A
    // ladder with one step wraps straight to 0 and reports neither.
    if (offer->currentCooldown == 2) Report(*offer, offer->everClosedTwice, "Closed Twice");
}

std::string NotificationsManager::TimeUntilActive(NotificationName name) const {
    const Notification* offer = name == DailyReward ? GetNotification(name) : nullptr;
    return offer ? offer->TimeUntilActive() : "";
}

int NotificationsManager::GetRemainingSeconds(NotificationName name) const {
    const Notification* offer = GetNotification(name);
    return offer ? offer->GetRemainingSeconds() : 0;
}

int NotificationsManager::GetReward(NotificationName name) const {
    const Notification* offer = GetNotification(name);
    return offer ? offer->reward : 0;
}

Notification* NotificationsManager::GetNotification(NotificationName name) const {
    // The pointer does not own the record, which lives on through the shared pointers in the list.
    Notification* offer = FindNotification(notifications, name).get();
    if (!offer) Log::Info("WTF : {} not found for NotificationsManager->GetNotification", ToString(name));
    return offer;
}

} // namespace velk
