#pragma once

#include <string>
#include <vector>

#include "economy/level_data.h"
#include "platform/core/date_time.h"

namespace velk {

/// Everything the economy keeps about the player from one run to the next, apart from the offers.
struct PlayerData {
    int lives = 0;
    int wildcards = 0;
    int bonusStartPoints = 0;
    std::vector<LevelData> userLevelData; ///< By level number less one.

    int totalLivesSpent = 0;
    int totalLivesRewarded = 0;
    int totalWildcardsSpent = 0;
    int totalWildcardsRewarded = 0;
    int livesSpentPerWildcard = 0;    ///< Since a wildcard was last spent.
    int livesSpentPerPlayTime = 0;    ///< Since the last play-time mark.
    int livesRewardedPerPlayTime = 0; ///< Since the last play-time mark.
    int recordAttemptsStarted = 0;
    int recordAttemptsAchieved = 0;
    int totalPlayTime = 0; ///< In seconds, as last loaded or saved; the timer holds the running value.
    int playTimeInMinutesAtLastRewardedVideo = 0;

    DateTime dateOfFirstLaunch;
    DateTime dateOfLastAdShown;
    std::string applicationVersion;
    bool applicationVersionChanged = false;

    /// Replaces every field with what the preference store holds, brought into its range.
    /// Loading again keeps the level records where they are in memory.
    void LoadUserData();
    /// Leaves flushing the store to the caller.
    void SaveUserData() const;
};

} // namespace velk
