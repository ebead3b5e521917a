/*
 * Passes the game's requests to the ad mediation and turns its reports into the game's events. The
 * constructor starts the mediation and hooks up the reports. A request that can be met marks the
 * coming stay in the background as an ad's, and the video's closing or failure to show clears that
 * mark.
 */
#include "services/ad_manager.h"

#include "app/globals.h"
#include "economy/economy_variable_settings.h"
#include "platform/online/ad_mediation.h"
#include "platform/online/device.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/settings.h"

namespace velk::Zemlorak {

AdManager::AdManager() : MediationAppKey(Settings::Current().adAppKey) {
    AdMediation& mediation = AdMediation::Current();
    mediation.Start(MediationAppKey);
    mediation.SetConsent(true);
    mediation.SetMetadata("ageRestrictedUser", "false");

    AdEvents& events = SceneObject::Create("AdEvents").Add<AdEvents>();
    mediation.ReportTo(events);
    events.opened.Add(this, &AdManager::RewardedVideoAdOpenedEvent);
    events.closed.Add(this, &AdManager::RewardedVideoAdClosedEvent);
    events.availabilityChanged.Add(this, &AdManager::RewardedVideoAvailabilityChangedEvent);
    events.started.Add(this, &AdManager::RewardedVideoAdStartedEvent);
    events.ended.Add(this, &AdManager::RewardedVideoAdEndedEvent);
    events.rewarded.Add(this, &AdManager::RewardedVideoAdRewardedEvent);
    events.showFailed.Add(this, &AdManager::RewardedVideoAdShowFailedEvent);
    events.clicked.Add(this, &AdManager::RewardedVideoAdClickedEvent);
}

void AdManager::LoadSettings(const EconomyVariableSettings* settings) {
    // Without settings the present locations stay. The map is copied, but its records are shared
    // with the settings.
    if (settings) interstitialAdLocations = settings->adLocations;
}

void AdManager::HandleApplicationPause(bool isPaused) {
    AdMediation::Current().OnAppPause(isPaused);
}

bool AdManager::CanShowRewardedAd(AdLocationName adLocationName) const {
    const AdMediation& mediation = AdMediation::Current();
    // A placement that has reached its cap is refused even while a video is ready.
    return Device::isReachable() && mediation.HasVideo() && !mediation.IsCapped(ToString(adLocationName));
}

void AdManager::ShowRewardedAd(AdLocationName adLocationName) {
    if (!CanShowRewardedAd(adLocationName)) return FinishedWatchingAdEvent.Raise();
    // Set before the video is asked for, so that the reason is in place when the ad covers the
    // game.
    Globals::appBackgroundReason = AppBackgroundReason::RewardedAd;
    AdMediation::Current().ShowVideo(ToString(adLocationName));
}

void AdManager::JustShowIncentivizedAd() {
    if (AdMediation::Current().HasVideo()) AdMediation::Current().ShowVideo({});
}

void AdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    // Only a video becoming available is passed on, not the loss of one.
    if (available) RewardedVideoFetchSuccessEvent.Raise();
}

void AdManager::finishWatchingRewardedAd() {
    // Raised before the reason is cleared, so listeners still find RewardedAd there.
    RewardedVideoFinishedEvent.Raise();
    Globals::appBackgroundReason = AppBackgroundReason::Unknown;
}

} // namespace velk::Zemlorak
