/*
 * Keeps one cached set of remotely changeable values, each with a default to fall back on. The
 * first Get() subscribes to updates and reads the set; later updates replace it through
 * UpdateValues().
 */
#include "app/remote_variables.h"

#include "platform/online/remote_values.h"
#include "platform/storage/settings.h"

namespace velk {

const std::string& RemoteVariables::default_crossPromoURL() {
    return Settings::Current().promotionLinkOtherPlatform;
}

const std::string& RemoteVariables::default_crossPromoURL_android() {
    return Settings::Current().promotionLink;
}

const std::string& RemoteVariables::default_xiaomiAdsGameId() {
    return Settings::Current().secondAdServiceGameId;
}

RemoteVariables::Values& RemoteVariables::Get() {
    static Values values = [] {
        // This runs once. UpdateValues() itself calls Get(), so the event must not fire before
        // this initialiser has finished.
        RemoteValues::updated.Add(&Tracked::Forever(), UpdateValues);
        return Read();
    }();
    return values;
}

RemoteVariables::Values RemoteVariables::Read() {
    constexpr auto text = RemoteValues::GetString;
    // Values are filled by position, so this order must match the fields of the struct; two
    // swapped strings would still compile.
    return {
        text("crossPromoButtonLabel", default_crossPromoButtonLabel),
        text("crossPromoURL", default_crossPromoURL()),
        text("crossPromoURL_android", default_crossPromoURL_android()),
        RemoteValues::GetInt("crossPromoThresholdLevel", default_crossPromoThresholdLevel),
        text("xiaomiAdsGameId", default_xiaomiAdsGameId()),
        text("xiaomiAdsRewardedVideoPlacementId", default_xiaomiAdsRewardedVideoPlacementId),
        text("xiaomiAdsVideoPlacementId", default_xiaomiAdsVideoPlacementId),
    };
}

} // namespace velk
