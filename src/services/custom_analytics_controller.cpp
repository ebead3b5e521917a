/*
 * Gathers the game's events, turns their numbers into coarse text groups and hands them to the
 * analytics back-ends. Events pass through `LogEvent` to the engine back-end; a finished level
 * also goes to the metrics back-end. The file-level references stay empty until `Init` fills them,
 * and testing them is what holds events back before that. The rounding functions share
 * `BringToBand` and differ in how they print the result.
 */
#include "services/custom_analytics_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "economy/counting.h"
#include "economy/economy.h"
#include "services/analytics_back_ends.h"

namespace velk {
namespace {

using Band = CustomAnalyticsController::Band;
using Text = CustomAnalyticsController::Text;

// Stands in for a division by zero. It lies above the last bound of the ratio table, so it is
// reported as "4.0".
constexpr float kRatioWhenNothingWasSpent = 100;

Ref<FacebookAnalyticsController> socialBackEnd;
Ref<EngineAnalyticsController> engineBackEnd;
Ref<GameMetricsController> metricsBackEnd;

// Needs at least one band, with bounds in ascending order, because it searches by bisection and
// falls back on the last entry.
float BringToBand(float value, std::span<const Band> bands) {
    const auto band = std::ranges::lower_bound(bands, value, {}, &Band::bound);
    // Larger values share one group: with the table for total lives, 3000 becomes 2500.
    if (band == bands.end()) return bands.back().bound;
    if (band->bound == value) return value;
    // Steps count up from zero in the first band, and down from the bound in the others.
    const float origin = band == bands.begin() ? 0 : band->bound;
    // With the table for total lives, 44 lies in the first band and gives 4 steps of 10, so 40.
    // 237 lies in the band up to 500: (237 - 500) / 50 is -5.26, rounded to -5, which gives 250.
    // Counting down from the bound keeps the bound itself on the grid.
    return origin + std::nearbyint((value - origin) / band->step) * band->step;
}

void LogOneParameter(std::string_view eventName, Text name, Text value) {
    // An empty text still counts as present; only an absent one drops the event.
    if (name && value) CustomAnalyticsController::LogEvent(eventName, {{std::string(*name), *value}});
}

} // namespace

void CustomAnalyticsController::Init() {
    // These calls create the back-ends, so running `Init` is itself the act that starts them.
    socialBackEnd = FacebookAnalyticsController::Instance();
    engineBackEnd = EngineAnalyticsController::Instance();
    metricsBackEnd = GameMetricsController::Instance();
}

void CustomAnalyticsController::LogEvent(std::string_view eventName, const Json::Object& dict) {
    if (engineBackEnd) engineBackEnd->logEngineAnalyticsEventWithNameAndParameters(eventName, dict);
}

void CustomAnalyticsController::LogUIEvent(Text parameterName, Text parameterValue) {
    LogOneParameter("UI", parameterName, parameterValue);
}

void CustomAnalyticsController::LogNotificationsEvent(Text parameterName, Text parameterValue) {
    LogOneParameter("Notifications", parameterName, parameterValue);
}

void CustomAnalyticsController::LogFinishTime(int levelNumber, float levelTimeInSeconds) {
    const int wholeSeconds = ToCount(std::nearbyint(levelTimeInSeconds));
    // The exact time is sent beside its group. 752.6 seconds is first rounded to 753, then brought
    // to a step of 10 and sent as "0750"; from 1800 seconds on, the group stays "1800".
    LogEvent("LevelFinish", {{"Level", levelNumber},
                             {"LevelTimeInSeconds", levelTimeInSeconds},
                             {"LevelTimeFormated", GetRoundedValues(wholeSeconds, roundingValues_FinishTime, 4)}});
    // Asking for the instance here would start the back-end for a player who has not consented.
    if (metricsBackEnd) metricsBackEnd->LogProgression(ProgressionStatus::Finish, levelNumber);
}

void CustomAnalyticsController::LogPlayTimeTrigger(std::string_view mark, int livesRewarded, int livesSpent,
                                                   int totalLivesRewarded, int totalLivesSpent, int totalPoints,
                                                   int daysSinceFirstLaunch) {
    const auto ratio = [](int rewarded, int spent) {
        // The cast avoids integer division: 8 rewarded and 3 spent give 2.67, which the second
        // band brings to "2.5".
        const float value = spent == 0 ? kRatioWhenNothingWasSpent : static_cast<float>(rewarded) / spent;
        return GetFloatRoundedValues(value, roundingValues_LivesRewardedSpentRatio, 1);
    };
    const std::pair<const char*, std::string> values[] = {
        {"Lives - Rewarded / Spent Ratio", ratio(livesRewarded, livesSpent)},
        {"Total Lives - Rewarded / Spent Ratio", ratio(totalLivesRewarded, totalLivesSpent)},
        {"Total Lives Spent", GetRoundedValues(totalLivesSpent, roundingValues_TotalLives, 4)},
        {"Total Lives Rewarded", GetRoundedValues(totalLivesRewarded, roundingValues_TotalLives, 4)},
        {"Level Reached", fmt::format("{:03}", Economy::GetHighestFinishedLevel(true))},
        {"Points Earned", GetRoundedValues(totalPoints, roundingValues_PointsEarned, 3)},
        {"Actual Time Passed", GetRoundedValues(daysSinceFirstLaunch, roundingValues_ActualTimePassed, 3)},
    };
    Json::Object dict;
    // The mark goes in front of each value, so equal values from different marks stay apart: mark
    // "A" and value "0250" give "A:0250".
    for (const auto& [name, value] : values) dict.emplace_back(name, fmt::format("{}:{}", mark, value));
    LogEvent("Play Time", dict);
}

std::string CustomAnalyticsController::GetRoundedValues(int value, std::span<const Band> roundingValues,
                                                        int stringLength) {
    // An empty table means no rounding, and must not reach `BringToBand`, which reads the last
    // band.
    if (value != 0 && !roundingValues.empty()) value = ToCount(BringToBand(static_cast<float>(value), roundingValues));
    // The minus sign takes up one place of the width, so a negative value gets one more: -7 with
    // length 3 prints as "-007". The lower limit of 1 keeps a negative length from reaching fmt,
    // which rejects it.
    return fmt::format("{:0{}}", value, std::max(stringLength, 1) + (value < 0 ? 1 : 0));
}

std::string CustomAnalyticsController::GetFloatRoundedValues(float value, std::span<const Band> roundingValues,
                                                             int decimalPoints) {
    if (value != 0 && !roundingValues.empty()) value = BringToBand(value, roundingValues);
    return fmt::format("{:.{}f}", value, std::max(decimalPoints, 0));
}

} // namespace velk
