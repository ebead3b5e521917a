#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/enum_names.h"

namespace velk {

/// The application's phase. It is `loading` both on the way into a level and on the way out.
enum class AppState { unknown = -1, init = 0, loading = 1, menu = 11, game = 21 };
VELK_ENUM(AppState, unknown, init, loading, menu, game)

/// Why the application is about to leave the foreground.
enum class AppBackgroundReason { Unknown = 0, Ad = 1, RewardedAd = 2, Twitter = 3, Facebook = 4, SocialOther = 5 };

/// Application-wide settings and state.
struct Globals {
    static constexpr const char* applicationVersion = "0.0.1";
    static constexpr int targetFramerate = 60;
    static constexpr float fixedFrameTime = 0.02f;
    static constexpr int levelsCount = 54;
    static constexpr int arenaCount = 9;
    static constexpr float soundFactorRollBallFloor = 1;
    static constexpr float soundFactorRollBallPipe = 0.5f;
    static constexpr Color colorWildcard{131 / 255.f, 220 / 255.f, 162 / 255.f, 1};

    static inline AppState appState = AppState::unknown;
    static inline AppBackgroundReason appBackgroundReason = AppBackgroundReason::Unknown;
    static inline bool appInit = true;
    static inline bool initialResourceLoading = true; ///< While the boot loader runs.
    static inline std::string currentLoadedScene;
    static inline int lastFinishedLevel = 0;
    static inline int highestFinishedLevel = 0; ///< Not kept up to date: ask the economy.
    static inline int livesSpentPerCheckpoint = 0;
};

} // namespace velk
