#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "platform/core/date_time.h"

namespace velk::Zemlorak {

/// Where an ad may show. Rewarded videos play at `Notifications` and `LowLives`.
enum class AdLocationName {
    None = 0,
    PlayerDeath = 1,
    BackToMenu = 2,
    LevelReset = 3,
    Notifications = 4,
    LowLives = 5
};

enum class InterstitialAdType { Static = 0, Video = 1, Combined = 2 };

/// The name of the location's placement, and of its stored keys.
constexpr std::string_view ToString(AdLocationName name) {
    constexpr std::string_view names[] = {"None",       "PlayerDeath",   "BackToMenu",
                                          "LevelReset", "Notifications", "LowLives"};
    return names[static_cast<int>(name)];
}

/// The rules for interstitial ads at one location. They are stored, but the game shows no such ads.
struct AdLocation {
    AdLocation(bool isEnabled, int cd, int delay, AdLocationName tag, InterstitialAdType adType, DateTime lastDate)
        : enabled(isEnabled),
          cooldown(cd),
          appFocusDelay(delay),
          type(adType),
          locationTag(tag),
          lastDateShown(lastDate),
          typeToShow(adType) {}

    bool enabled;
    int cooldown;      ///< In seconds.
    int appFocusDelay; ///< In seconds.
    InterstitialAdType type;
    AdLocationName locationTag;
    DateTime lastDateShown;
    InterstitialAdType typeToShow;
};

/// The records are shared between the settings and the advertising adapter.
using AdLocations = std::map<AdLocationName, std::shared_ptr<AdLocation>>;

} // namespace velk::Zemlorak
