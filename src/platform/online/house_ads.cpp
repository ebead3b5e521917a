/*
 * Plays the built-in clip as a rewarded video and turns its outcome into AdEvents. ShowVideo puts
 * the scene in the background; Finish, called through the clip's finished event, brings it back
 * before reporting.
 */
#include "platform/online/house_ads.h"

#include <algorithm>

#include "platform/online/house_clip.h"
#include "platform/online/online.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/storage/settings.h"

namespace velk {
namespace {

constexpr double kHour = 3600;

} // namespace

void HouseAds::Start(std::string_view) {
    isStarted = true;
    // The provider may have been replaced by the time this runs, hence the tracked reference.
    Online::Later([self = Ref(this)] {
        if (self && self->events) self->events->availabilityChanged.Raise(true);
    });
}

bool HouseAds::HasVideo() const {
    return isStarted && events && !(clip && clip->isLive());
}

bool HouseAds::IsCapped(std::string_view placement) const {
    const int cap = Settings::Current().adsPerHour;
    // A cap of 0 means no limit. With a cap of 2, two showings less than 3600 seconds old block
    // the placement until the older one reaches that age.
    return cap > 0 && cap <= std::ranges::count_if(showings, [&](const Showing& showing) {
                          return showing.placement == placement && Time::Real() - showing.realTime < kHour;
                      });
}

void HouseAds::ShowVideo(std::string_view placement) {
    const auto screen = HasVideo() && !IsCapped(placement) ? Resources::Load<Template>("HouseClip") : nullptr;
    if (!screen) {
        return Online::Later([receiver = events] {
            if (receiver) receiver->showFailed.Raise({1, "There is no video to show"});
        });
    }

    // Counted at the start, so a clip that is closed early uses up the cap as well.
    showings.push_back({std::string(placement), Time::Real()});
    clip = screen->Instantiate().Get<HouseClip>();
    clip->finished.Add(this, [this, name = std::string(placement)](bool watched) { Finish(name, watched); });
    Scene::EnterBackground();
    events->opened.Raise();
    events->started.Raise();
}

void HouseAds::Finish(const std::string& placement, bool watchedToTheEnd) {
    Scene::LeaveBackground();
    // Closing early skips the reward, but `closed` still follows.
    if (watchedToTheEnd) {
        events->ended.Raise();
        events->rewarded.Raise({placement, "reward", 1});
    }
    events->closed.Raise();
    events->availabilityChanged.Raise(true);
}

} // namespace velk
