#pragma once

#include <string>
#include <vector>

#include "platform/online/ad_mediation.h"

namespace velk {

class HouseClip;

/// The built-in provider: it shows the game's own clip, and so needs no network.
class HouseAds final : public AdMediation, public Tracked {
public:
    void Start(std::string_view appKey) override;
    bool HasVideo() const override;
    /// By the setting `adsPerHour`, counted for each placement within this run.
    bool IsCapped(std::string_view placement) const override;
    void ShowVideo(std::string_view placement) override;

private:
    struct Showing {
        std::string placement;
        double realTime;
    };

    void Finish(const std::string& placement, bool watchedToTheEnd);

    bool isStarted = false;
    Ref<HouseClip> clip;
    std::vector<Showing> showings;
};

} // namespace velk
