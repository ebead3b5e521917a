/*
 * Hands out lives for offers and drives a rewarded video from request to payout. WatchVideo clears
 * two flags and marks the dialog busy; the close and the reward then each set one flag, and
 * whichever comes second starts the grant. The grant waits for the dialog to show, collects the
 * offer and lets the lives fly to the counter. Callbacks that wait for the count are held until
 * the counter's finished event arrives. The ad events are heard only between OnOpen and OnClose.
 */
#include "ui/dialogs/reward_dialog.h"

#include "platform/scene/time.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/dialogs/notices.h"
#include "ui/hud/display_all_lives.h"

namespace velk {
namespace {

constexpr float kFlyingRewardSize = 80;
constexpr float kMusicFadeSpeed = 2;
// The lives should be seen to fly, so the reward waits for the dialog to show again; but not for ever.
constexpr double kSecondsBetweenLooks = 0.1;
constexpr double kLongestWaitForDialog = 4;

} // namespace

void RewardDialog::Describe(Fields& fields) {
    GenericDialog::Describe(fields);
    fields.Add("dialogNotificationsError", dialogNotificationsError).Required();
}

void RewardDialog::OnOpen() {
    Economy::FinishedWatchingRewardedAdEvent.Add(this, &RewardDialog::OnRewardedAdClosed);
    Economy::CompleteWatchingRewardedAdEvent.Add(this, &RewardDialog::OnRewardedAdDidComplete);
}

void RewardDialog::OnClose() {
    Economy::FinishedWatchingRewardedAdEvent.RemoveAll(this);
    Economy::CompleteWatchingRewardedAdEvent.RemoveAll(this);
}

void RewardDialog::Collect(NotificationName name, CanvasRect& origin) {
    // Syncing goes off before the offer is completed, so that the counter does not jump ahead of
    // the flying lives. The final argument of AddAnimated turns it on again.
    Ui().SyncDisplays(false);
    Economy::CompleteNotification(name);
    Ui().displayAllLives->AddAnimated(Economy::GetNotificationReward(name), &origin, kFlyingRewardSize, true);
}

void RewardDialog::AfterCounting(std::function<void()> callback) {
    // Only the first waiting callback subscribes; later ones share that subscription, so none is
    // called twice.
    if (afterCounting.empty()) DialogFinishedUpdatingEvent.Add(this, &RewardDialog::OnCounted);
    afterCounting.push_back(std::move(callback));
}

void RewardDialog::OnCounted() {
    DialogFinishedUpdatingEvent.Remove(this, &RewardDialog::OnCounted);
    // The list is emptied before the calls, so a callback may ask for another count: it joins a
    // fresh list and subscribes anew.
    for (const auto& callback : std::exchange(afterCounting, {})) callback();
}

void RewardDialog::WatchVideo(Zemlorak::AdLocationName location) {
    if (!Economy::isRewardedAdAvailable(location))
        return dialogNotificationsError->Open("cannot load video!",
                                              "Please make sure you are connected\nto the internet.");

    ShowWaiting();
    isBusy = true;
    // Cleared before the video is requested, because its events may arrive while that call is
    // still running.
    rewardAlreadyReceived = adAlreadyClosed = false;
    Audio::StopMusic(kMusicFadeSpeed);
    Economy::ShowRewardedAd(location);
    // A video that vanished at the last moment reports neither a close nor a reward.
    if (!adAlreadyClosed && Globals::appBackgroundReason != AppBackgroundReason::RewardedAd) OnVideoNotShown();
}

void RewardDialog::OnVideoNotShown() {
    HideWaiting();
    Audio::StartMusic(Audio::MusicMode::unknown, kMusicFadeSpeed);
    isBusy = false;
}

void RewardDialog::OnRewardedAdClosed() {
    adAlreadyClosed = true;
    HideWaiting();
    Economy::RefreshActiveNotifications();
    isBusy = false;
    // The reward came first and stopped at the flag check, so its handler is run again now that
    // the video is closed.
    if (rewardAlreadyReceived) OnRewardedAdDidComplete();
}

void RewardDialog::OnRewardedAdDidComplete() {
    rewardAlreadyReceived = true;
    // A reward ahead of the close is only noted, as the video still covers the dialog.
    if (!adAlreadyClosed) return;
    isBusy = true;
    Ui().SyncDisplays(false);
    // On the controller, because a routine of the dialog's own would end if the dialog went inactive.
    Ui().Run(GrantVideoReward());
}

Routine RewardDialog::GrantVideoReward() {
    // Real time keeps the limit honest when game time is paused. The first look comes after 0.1
    // seconds, and once 4 seconds have passed the lives are granted whether or not the dialog
    // shows.
    const double start = Time::Real();
    do {
        co_await RealSeconds(kSecondsBetweenLooks);
    } while (!isLive() && Time::Real() - start <= kLongestWaitForDialog);
    // Registered before collecting, so that the end of the count cannot be missed.
    AfterCounting([this] { OnVideoRewardCounted(); });
    Collect(NotificationName::RewardedAd, videoRewardOrigin());
}

} // namespace velk
