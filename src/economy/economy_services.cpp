// The economy's start of the services, and its door to videos and sharing.

#include "economy/economy.h"
#include "economy/economy_play_time_timer.h"
#include "economy/stored_text.h"
#include "platform/core/log.h"
#include "services/custom_analytics_controller.h"
#include "services/share_screenshot.h"

namespace velk {
namespace {

using SharePlatform = SocialManager::SharePlatform;
using Zemlorak::AdLocationName;

// Each service gets a quiet moment to start in, so that the menu does not stutter.
constexpr double kSecondsBetweenServices = 1;

} // namespace

void Economy::InitServices() {
    if (instance) instance->Run(instance->InitUserServicesStepped());
}

// Each wait hands control back to the game between the steps. Until the second step has run there
// is no ad manager, so isRewardedAdAvailable gives false. Running this again starts analytics
// again, but InitAds keeps the manager it has.
Routine Economy::InitUserServicesStepped() {
    CustomAnalyticsController::Init();
    co_await Seconds(kSecondsBetweenServices);
    InitAds();
    co_await Seconds(kSecondsBetweenServices);
}

void Economy::InitAds() {
    if (adManager) return;
    adManager = std::make_unique<Zemlorak::AdManager>();
    adManager->LoadSettings(currentSettings.get());
    // A rewarded video reports its end and its reward through two separate events. The listeners
    // are added in the same step that creates the manager, with no wait between, so a video
    // requested later finds them in place.
    adManager->RewardedVideoFinishedEvent.Add(this, &Economy::FinishedWatchingRewardedVideo);
    adManager->RewardedVideoComplete.Add(this, &Economy::DidCompleteRewardedVideo);
    adManager->AdShowEvent.Add(this, &Economy::ShowedAd);
    adManager->FinishedWatchingAdEvent.Add(this, &Economy::FinishedWatchingAd);
    adManager->InterstitialAdClickEvent.Add(this, &Economy::InterstitialAdClicked);
    adManager->RewardedAdClickEvent.Add(this, &Economy::RewardedAdClicked);
}

Zemlorak::AdManager* Economy::GetAdManager() {
    return instance ? instance->adManager.get() : nullptr;
}

bool Economy::isRewardedAdAvailable(AdLocationName adLocation) {
    return GetAdManager() && GetAdManager()->CanShowRewardedAd(adLocation);
}

void Economy::ShowRewardedAd(AdLocationName adLocation) {
    // This check also proves that the instance and its ad manager exist, which the lines below
    // rely on.
    if (!isRewardedAdAvailable(adLocation)) return;
    // Noted first: the video sends the app to the background, and what is not saved by then may be reloaded away.
    instance->player.playTimeInMinutesAtLastRewardedVideo = instance->playTimeTimer->GetTotalPlayTimeInMinutes();
    GetAdManager()->ShowRewardedAd(adLocation);
}

bool Economy::CanShowAd(AdLocationName adLocation) {
    Log::Info("Economy: called CanShowAd for: {}", ToString(adLocation));
    return false;
}

void Economy::ShowAd(AdLocationName adLocation) {
    Log::Info("Economy: called ShowAd for: {}", ToString(adLocation));
    if (!CanShowAd(adLocation)) Log::Info("Economy: CanShowAd false for: {}", ToString(adLocation));
}

// Passes the end on without dating it, as a video that failed or was closed early also arrives
// here. DidCompleteRewardedVideo sets the date once the reward is earned.
void Economy::FinishedWatchingRewardedVideo() {
    FireFinishedWatchingRewardedAdEvent();
}

void Economy::DidCompleteRewardedVideo() {
    // Set before the event, because a listener that collects the offer through
    // CompleteNotification saves at once, and the date should be part of that save.
    player.dateOfLastAdShown = UtcClock::Now();
    FireCompleteWatchingRewardedAdEventHandler();
}

void Economy::FinishedWatchingAd() {
    player.dateOfLastAdShown = UtcClock::Now();
    FireFinishedWatchingAdEvent();
}

void Economy::InitSocial() {
    if (socialManager) return;
    socialManager = std::make_unique<SocialManager>();
    socialManager->ShareResultEvent.Add(this, &Economy::SharingResult);
}

bool Economy::isFacebookAvailable() {
    return instance && instance->socialManager && instance->socialManager->canUseFB();
}

bool Economy::isTwitterAvailable() {
    return instance && instance->socialManager && instance->socialManager->canUseTwitter();
}

void Economy::Share(SharePlatform platform, bool withReward, std::string_view /*imagePath*/) {
    if (!instance || !instance->socialManager) return;
    // A rewarded share is turned down when its named platform is unavailable. Shares to other
    // targets and shares without a reward go straight through to the service.
    if (withReward && platform == SharePlatform::Facebook && !isFacebookAvailable()) return;
    if (withReward && platform == SharePlatform::Twitter && !isTwitterAvailable()) return;
    // SharingResult reads and clears this flag, so it has to be set before the share can report
    // back. A rewarded share gets an empty image path, an unrewarded one the path of the
    // screenshot.
    instance->shareIsRewarded = withReward;
    instance->socialManager->Share(platform, withReward,
                                   withReward ? std::string() : ShareScreenshot::screenshotImagePath());
}

void Economy::SharingResult(SharePlatform platform, bool success) {
    Log::Info("{} Sharing result {} with reward = {}", NameOf(platform), StoredText::Of(success),
              StoredText::Of(shareIsRewarded));
    // Cleared before the event, so that a listener which starts another share from it does not
    // have the new flag wiped.
    shareIsRewarded = false;
    FireSharingFinishedEvent(success);
}

} // namespace velk
