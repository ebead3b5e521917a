#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace velk {

/// A place in the game where videos show, with the reward that the provider has on file for it.
struct AdPlacement {
    std::string name;
    std::string rewardName;
    int rewardAmount = 0;
};

struct AdError {
    int code = 0;
    std::string description;
};

/// What a provider reports about rewarded videos, always on the main thread.
/// A video that was asked for ends in `closed` or in `showFailed`; `rewarded` may come before or after `closed`.
class AdEvents : public Component {
public:
    Event<bool> availabilityChanged;
    Event<> opened;
    Event<> started;
    Event<> ended;
    Event<> closed;
    Event<const AdPlacement&> rewarded;
    Event<const AdPlacement&> clicked;
    Event<const AdError&> showFailed;
};

/// A provider of rewarded videos.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    /// The house ads, unless another provider was put in their place.
    static AdMediation& Current();
    static void Use(std::unique_ptr<AdMediation> provider);

    virtual void Start(std::string_view appKey) = 0;
    /// What a provider may pass on to its ad networks.
    virtual void SetConsent(bool /*given*/) {}
    virtual void SetMetadata(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void OnAppPause(bool /*paused*/) {}

    virtual bool HasVideo() const = 0;
    virtual bool IsCapped(std::string_view placement) const = 0;
    /// The app is in the background while the video shows. The placement may be empty.
    virtual void ShowVideo(std::string_view placement) = 0;

    void ReportTo(AdEvents& receiver) { events = receiver; }

protected:
    Ref<AdEvents> events;
};

} // namespace velk
