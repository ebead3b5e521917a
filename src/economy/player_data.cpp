/*
 * Moves the player's balances, counters, dates, version and level records between a PlayerData and
 * the preference store. Loading and saving both walk one table of counters, so a counter added
 * there is read and written with no further code. Loading brings each number into its range, while
 * saving writes the fields as they stand. The level records travel together as one encoded text.
 */
#include "economy/player_data.h"

#include <algorithm>

#include "app/globals.h"
#include "app/user_prefs.h"

namespace velk {
namespace {

constexpr std::string_view bonusStartPointsPPKey = "kBonusStartPoints";
constexpr std::string_view tutorialLevelDataPPKey = "kTutorialLevelData";
constexpr std::string_view livesPPKey = "kLives";
constexpr std::string_view wildcardsPPKey = "kWildcards";
constexpr std::string_view dateOfFirstLaunchPPKey = "kDateOfFirstLaunch";
constexpr std::string_view dateOfLastAdShownPPKey = "kdateOfLastAdShown";
constexpr std::string_view applicationVersionPPKey = "kAppVersion";
constexpr std::string_view livesSpentPerPlayTimePPKey = "kLivesSpentPerPlayTime";
constexpr std::string_view livesRewardedPerPlayTimePPKey = "kLivesRewardedPerPlayTime";
constexpr std::string_view levelDataKeyPrefix = "kLevelData_";

// The key strings are the format of stores already on devices. Rename one and its counter finds
// nothing there and starts again from 0.
constexpr std::pair<std::string_view, int PlayerData::*> kCounters[] = {
    {"kPlayTimeAtLastRewardedVideo", &PlayerData::playTimeInMinutesAtLastRewardedVideo},
    {"kTotalLivesSpent", &PlayerData::totalLivesSpent},
    {"kTotalLivesRewarded", &PlayerData::totalLivesRewarded},
    {"kTotalWildcardsSpent", &PlayerData::totalWildcardsSpent},
    {"kTotalWildcardsRewarded", &PlayerData::totalWildcardsRewarded},
    {"kTotalPlayTime", &PlayerData::totalPlayTime},
    {livesSpentPerPlayTimePPKey, &PlayerData::livesSpentPerPlayTime},
    {livesRewardedPerPlayTimePPKey, &PlayerData::livesRewardedPerPlayTime},
    {"kLivesSpentPerWildcard", &PlayerData::livesSpentPerWildcard},
    {"kRecordAttemptsStarted", &PlayerData::recordAttemptsStarted},
    {"kRecordAttemptsAchieved", &PlayerData::recordAttemptsAchieved},
};

// Marks an absent key. 0 could not do so, because a balance of 0 is a real one.
constexpr int kNeverStored = -1;

int LoadBalance(std::string_view key, int starting, int most) {
    const int stored = UserPrefs::getInt(key, kNeverStored);
    // With a `most` of 5, a stored 9 gives 5 and a stored 0 stays 0; only a missing entry gives
    // `starting`, which is not clamped.
    return stored == kNeverStored ? starting : std::clamp(stored, 0, most);
}

// A store without an entry for the points gets one for each finished tutorial: three records, two
// of them finished, give 2. Once SaveUserData has written the entry, the tutorials no longer
// count.
int LoadStartPoints() {
    const int stored = UserPrefs::getInt(bonusStartPointsPPKey, kNeverStored);
    if (stored != kNeverStored) return std::max(stored, 0);
    std::vector<TutorialLevelData> tutorials;
    TutorialLevelData::Decode(UserPrefs::getString(tutorialLevelDataPPKey, ""), tutorials);
    return static_cast<int>(std::ranges::count(tutorials, true, &TutorialLevelData::finished));
}

void LoadLevels(std::vector<LevelData>& levels) {
    LevelData::Decode(UserPrefs::getString(levelDataKeyPrefix, ""), levels);
    // Fills up a short or empty list, so that every level has a record. With 40 decoded and 50
    // levels, indices 40 to 49 are added. Surplus records stay.
    for (int index = static_cast<int>(levels.size()); index < Globals::levelsCount; ++index) {
        levels.push_back(LevelData::Fresh(index));
    }
}

} // namespace

void PlayerData::LoadUserData() {
    using Tuning = EconomyVariableSettings;
    bonusStartPoints = LoadStartPoints();
    lives = LoadBalance(livesPPKey, Tuning::startingLives, Tuning::maxLives);
    wildcards = LoadBalance(wildcardsPPKey, Tuning::startingWildcards, Tuning::maxWildcards);

    dateOfFirstLaunch = UserPrefs::getDate(dateOfFirstLaunchPPKey, UtcClock::Now().date());
    dateOfLastAdShown = UserPrefs::getDate(dateOfLastAdShownPPKey, UtcClock::Now());

    const std::string storedVersion = UserPrefs::getString(applicationVersionPPKey, "");
    applicationVersion = Globals::applicationVersion;
    // With no version stored there is nothing to compare, so a first run does not count as a
    // change.
    if (!storedVersion.empty() && storedVersion != applicationVersion) applicationVersionChanged = true;

    // Has to run before the fallback below, which copies a counter read here. With 7 rewarded and
    // no key for the spent ones, the loop gives 7 and 0, and the fallback makes both 7.
    for (const auto& [key, counter] : kCounters) this->*counter = std::max(UserPrefs::getInt(key, 0), 0);
    // In older stores the two counters share one key.
    if (!UserPrefs::HasKey(livesSpentPerPlayTimePPKey)) livesSpentPerPlayTime = livesRewardedPerPlayTime;

    LoadLevels(userLevelData);
}

void PlayerData::SaveUserData() const {
    UserPrefs::setInt(bonusStartPointsPPKey, bonusStartPoints);
    UserPrefs::setInt(livesPPKey, lives);
    UserPrefs::setInt(wildcardsPPKey, wildcards);
    UserPrefs::setDate(dateOfLastAdShownPPKey, dateOfLastAdShown);
    UserPrefs::setDate(dateOfFirstLaunchPPKey, dateOfFirstLaunch);
    UserPrefs::setString(applicationVersionPPKey, applicationVersion);
    // This also writes the key for lives spent, so the fallback in LoadUserData no longer applies
    // after a save.
    for (const auto& [key, counter] : kCounters) UserPrefs::setInt(key, this->*counter);
    UserPrefs::setString(levelDataKeyPrefix, LevelData::Encode(userLevelData));
}

} // namespace velk
