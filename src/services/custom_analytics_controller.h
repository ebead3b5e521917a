#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage/json.h"

namespace velk {

/// The game's one door to analytics. Until `Init`, which waits for the player's consent, every event is dropped.
class CustomAnalyticsController {
public:
    /// Values below `bound`, and above the bound before it, are brought to multiples of `step` so that they group.
    struct Band {
        float bound;
        float step;
    };
    static constexpr Band roundingValues_TotalLives[] = {{100, 10}, {500, 50}, {2500, 250}};
    static constexpr Band roundingValues_LivesRewardedSpentRatio[] = {{2, 0.1f}, {4, 0.5f}};
    static constexpr Band roundingValues_PointsEarned[] = {{30, 5}, {120, 10}, {300, 20}};
    static constexpr Band roundingValues_ActualTimePassed[] = {{10, 1}, {40, 5}, {120, 10}};
    static constexpr Band roundingValues_FinishTime[] = {{300, 1}, {1800, 10}};

    /// An event whose parameter lacks its name or its value is not sent.
    using Text = std::optional<std::string_view>;

    static void Init();

    static void LogEvent(std::string_view eventName, const Json::Object& dict);
    static void LogUIEvent(Text parameterName, Text parameterValue);
    static void LogNotificationsEvent(Text parameterName, Text parameterValue);
    static void LogFinishTime(int levelNumber, float levelTimeInSeconds);
    /// The first two counts run from the mark before this one.
    static void LogPlayTimeTrigger(std::string_view mark, int livesRewarded, int livesSpent, int totalLivesRewarded,
                                   int totalLivesSpent, int totalPoints, int daysSinceFirstLaunch);

    /// The value brought to the step of its band, and no higher than the last bound, with at least that many digits.
    static std::string GetRoundedValues(int value, std::span<const Band> roundingValues, int stringLength);
    static std::string GetFloatRoundedValues(float value, std::span<const Band> roundingValues, int decimalPoints);
};

} // namespace velk
