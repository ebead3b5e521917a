#pragma once

#include <string>

namespace velk {

/// The values that can change without a new build. Each update of the remote values overwrites all of them.
class RemoteVariables {
public:
    static constexpr const char* default_crossPromoButtonLabel = "Find Out More";
    static constexpr int default_crossPromoThresholdLevel = 11;
    static constexpr const char* default_xiaomiAdsRewardedVideoPlacementId = "rewardedVideo";
    static constexpr const char* default_xiaomiAdsVideoPlacementId = "video";
    /// These three defaults are settings.
    static const std::string& default_crossPromoURL();
    static const std::string& default_crossPromoURL_android();
    static const std::string& default_xiaomiAdsGameId();

    /// Reads the values now, which otherwise happens on first use.
    static void Init() { Get(); }
    static void UpdateValues() { Get() = Read(); }

    static std::string crossPromoButtonLabel() { return Get().crossPromoButtonLabel; }
    static void setCrossPromoButtonLabel(std::string value) { Get().crossPromoButtonLabel = std::move(value); }

    static std::string crossPromoURL() { return Get().crossPromoURL; }
    static void setCrossPromoURL(std::string value) { Get().crossPromoURL = std::move(value); }

    /// The link that the cross-promotion opens. It comes from outside, so open it only through `WebLinks::Open`.
    static std::string crossPromoURL_android() { return Get().crossPromoURL_android; }
    static void setCrossPromoURL_android(std::string value) { Get().crossPromoURL_android = std::move(value); }

    static int crossPromoThresholdLevel() { return Get().crossPromoThresholdLevel; }
    static void setCrossPromoThresholdLevel(int value) { Get().crossPromoThresholdLevel = value; }

    static std::string xiaomiAdsGameId() { return Get().xiaomiAdsGameId; }
    static void setXiaomiAdsGameId(std::string value) { Get().xiaomiAdsGameId = std::move(value); }

    static std::string xiaomiAdsRewardedVideoPlacementId() { return Get().xiaomiAdsRewardedVideoPlacementId; }
    static void setXiaomiAdsRewardedVideoPlacementId(std::string value) {
        Get().xiaomiAdsRewardedVideoPlacementId = std::move(value);
    }

    static std::string xiaomiAdsVideoPlacementId() { return Get().xiaomiAdsVideoPlacementId; }
    static void setXiaomiAdsVideoPlacementId(std::string value) { Get().xiaomiAdsVideoPlacementId = std::move(value); }

private:
    struct Values {
        std::string crossPromoButtonLabel;
        std::string crossPromoURL;
        std::string crossPromoURL_android;
        int crossPromoThresholdLevel = 0;
        std::string xiaomiAdsGameId;
        std::string xiaomiAdsRewardedVideoPlacementId;
        std::string xiaomiAdsVideoPlacementId;
    };

    static Values& Get();
    static Values Read();
};

} // namespace velk
