#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "services/ad_location.h"

namespace velk {
class EconomyVariableSettings;
struct AdError;
struct AdPlacement;
} // namespace velk

namespace velk::Zemlorak {

/// The game's adapter for the ad mediation. Making one starts the mediation, so it must wait for the player's consent.
class AdManager final : public Tracked {
public:
    using AdLocationName = Zemlorak::AdLocationName;
    using InterstitialAdType = Zemlorak::InterstitialAdType;
    using AdLocation = Zemlorak::AdLocation;

    Event<> RewardedVideoFetchSuccessEvent; ///< A video became available.
    Event<> RewardedVideoFinishedEvent;     ///< A video closed, or failed to show.
    Event<> RewardedVideoComplete;          ///< A video earned its reward, before or after it closed.
    Event<> RewardedAdClickEvent;
    Event<> FinishedWatchingAdEvent; ///< A video was asked for while none could be shown.
    Event<> AdAudioStartedEvent;
    Event<> AdAudioFinishedEvent;

    /// For interstitial ads, which the game does not show.
    Event<> AdShowEvent;
    Event<> InterstitialAdClickEvent;
    Event<> AdFetchSuccessEvent;
    Event<> VideoAdFetchSuccessEvent;
    AdLocations interstitialAdLocations;

    const std::string MediationAppKey;

    AdManager();

    void LoadSettings(const EconomyVariableSettings* settings);
    void HandleApplicationPause(bool isPaused);

    bool CanShowRewardedAd(AdLocationName adLocationName) const;
    void ShowRewardedAd(AdLocationName adLocationName);
    /// Shows a video without a placement, if there is one.
    void JustShowIncentivizedAd();

    void giveRewardForRewardedAd(bool /*finished*/, std::string_view /*adTag*/) { RewardedVideoComplete.Raise(); }
    void audioStarted(bool startAudio) { (startAudio ? AdAudioStartedEvent : AdAudioFinishedEvent).Raise(); }
    void LogTypeAndMessage(int /*logType*/, std::string_view /*message*/) {}

private:
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdOpenedEvent() {}
    void RewardedVideoAdStartedEvent() {}
    void RewardedVideoAdEndedEvent() {}
    void RewardedVideoAdClosedEvent() { finishWatchingRewardedAd(); }
    void RewardedVideoAdShowFailedEvent(const AdError&) { finishWatchingRewardedAd(); }
    void RewardedVideoAdRewardedEvent(const AdPlacement&) { RewardedVideoComplete.Raise(); }
    void RewardedVideoAdClickedEvent(const AdPlacement&) { RewardedAdClickEvent.Raise(); }
    void finishWatchingRewardedAd();
};

} // namespace velk::Zemlorak
