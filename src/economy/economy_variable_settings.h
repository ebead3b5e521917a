#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/notification.h"
#include "services/ad_location.h"

namespace velk {

/// The economy's tuning: its limits, each level's times, the ad locations and the timed offers.
/// All of it is saved under a key prefix, but only the date and the offers are read back.
class EconomyVariableSettings {
public:
    static constexpr int maxLives = 9999;
    static constexpr int maxWildcards = 999;
    static constexpr int startingLives = 100;
    static constexpr int startingWildcards = 5;
    static constexpr int lowLivesAmount = 20;
    static constexpr int timesCountForEachLevel = 5;
    static constexpr int maxPointsForLevel = 5;
    /// "Seperator" is an old spelling.
    static constexpr char valueSeperator = ';';
    static constexpr char arraySeperator = ',';

    std::string prefix;
    DateTime date;                                ///< Of two sets, the one with the later date is the newer.
    std::map<int, std::vector<float>> levelTimes; ///< By level number, in seconds, descending.
    Zemlorak::AdLocations adLocations;
    Notifications notifications;
    int livesForRecord = 5; ///< For a new best time on a mastered level.

    explicit EconomyVariableSettings(std::string keyPrefix = {});

    /// Empty for an unknown level.
    std::vector<float> GetTimesForLevel(int levelNumber) const;

    /// Without `useDefaults` it gives false, and reads no further, when no date is stored.
    bool LoadFromPlayerPrefs(bool useDefaults);
    /// Leaves flushing the store to the caller.
    void SaveToPlayerPrefs() const;

private:
    std::string Key(std::string_view group, std::string_view name = {}, std::string_view field = {}) const;
    void SaveLevelTimes_CustomEncoding() const;
    void SaveAdLocations() const;
    void SaveNotifications() const;
    void LoadNotifications();
    bool LoadStoredNotification(NotificationName name);
    std::shared_ptr<Notification>& Slot(NotificationName name);
};

} // namespace velk
