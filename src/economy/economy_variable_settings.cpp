/*
 * Holds one set of tuning values, namely level times, ad places, offers and the lives for a
 * record, and stores it in the user prefs under a prefix that keeps sets apart. The constructor
 * fills in built-in values. LoadFromPlayerPrefs then replaces just the date and the offers,
 * whereas SaveToPlayerPrefs writes the whole set. Offers are matched by name throughout, with one
 * slot for each.
 */
#include "economy/economy_variable_settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/user_prefs.h"
#include "economy/notifications_manager.h"
#include "platform/core/log.h"

namespace velk {
namespace {

using enum NotificationName;
using Zemlorak::AdLocation;
using Zemlorak::AdLocationName;
using Zemlorak::InterstitialAdType;

/// For each level, the seconds to meet for one point, two, and so on to five.
constexpr float kLevelTimes[][EconomyVariableSettings::timesCountForEachLevel] = {
    {31, 24, 18, 12, 9},       // 1
    {66, 52, 37, 25, 18},      // 2
    {121, 91, 60, 35, 20},     // 3
    {113, 86, 58, 36, 22},     // 4
    {166, 123, 81, 45, 24},    // 5
    {199, 150, 100, 59, 34},   // 6
    {163, 126, 88, 57, 38},    // 7
    {182, 139, 96, 60, 38},    // 8
    {162, 127, 91, 62, 44},    // 9
    {146, 115, 83, 57, 41},    // 10
    {176, 139, 101, 70, 51},   // 11
    {147, 115, 83, 56, 40},    // 12
    {210, 164, 117, 78, 55},   // 13
    {172, 133, 95, 62, 43},    // 14
    {125, 100, 74, 53, 40},    // 15
    {149, 119, 90, 65, 50},    // 16
    {173, 134, 96, 63, 44},    // 17
    {187, 143, 99, 62, 40},    // 18
    {95, 75, 55, 38, 28},      // 19
    {98, 79, 60, 44, 34},      // 20
    {171, 132, 92, 60, 40},    // 21
    {160, 122, 84, 52, 33},    // 22
    {205, 156, 107, 66, 42},   // 23
    {170, 133, 95, 64, 45},    // 24
    {154, 123, 93, 67, 52},    // 25
    {191, 149, 108, 73, 52},   // 26
    {198, 153, 108, 71, 48},   // 27
    {196, 154, 112, 77, 56},   // 28
    {296, 231, 166, 112, 79},  // 29
    {294, 230, 167, 114, 82},  // 30
    {239, 184, 129, 83, 55},   // 31
    {261, 200, 139, 88, 58},   // 32
    {442, 340, 238, 153, 102}, // 33
    {434, 336, 238, 157, 108}, // 34
    {276, 218, 159, 110, 81},  // 35
    {329, 253, 177, 113, 75},  // 36
    {211, 162, 112, 71, 46},   // 37
    {321, 247, 173, 111, 74},  // 38
    {317, 246, 175, 116, 81},  // 39
    {477, 358, 238, 139, 79},  // 40
    {319, 245, 170, 108, 71},  // 41
    {204, 159, 114, 77, 54},   // 42
    {336, 260, 185, 122, 84},  // 43
    {307, 238, 169, 112, 77},  // 44
    {269, 208, 148, 97, 67},   // 45
    {362, 280, 199, 131, 90},  // 46
    {336, 260, 185, 122, 84},  // 47
    {374, 290, 206, 136, 94},  // 48
    {264, 205, 145, 96, 66},   // 49
    {308, 239, 169, 112, 77},  // 50
    {352, 273, 194, 128, 88},  // 51
    {286, 222, 158, 104, 72},  // 52
    {242, 188, 133, 88, 61},   // 53
    {220, 171, 121, 80, 55},   // 54
};

// These pieces are part of the stored format. A saved date or offer is found again only under the
// same text, so changing one cuts the game off from what it has already stored.
constexpr std::string_view datePPKey = "date_";
constexpr std::string_view levelTimesPPKey = "levelTimes_";
constexpr std::string_view adLocationsPPKey = "adLocations_";
constexpr std::string_view adLocationEnabledPPKey = "_enabled";
constexpr std::string_view adLocationCooldownPPKey = "_cooldown";
constexpr std::string_view adLocationDelayPPKey = "_delay";
constexpr std::string_view adLocationTypePPKey = "_type";
constexpr std::string_view adLocationLastDateShownPPKey = "_lastDate";
constexpr std::string_view notificationsPPKey = "notifications_";
constexpr std::string_view livesForRecordPPKey = "livesForRecord";

} // namespace

EconomyVariableSettings::EconomyVariableSettings(std::string keyPrefix) : prefix(std::move(keyPrefix)) {
    int levelNumber = 0;
    // The position in the table is the level number, counted from 1. A row put in the middle would
    // shift the times of all later levels.
    for (const auto& times : kLevelTimes) levelTimes[++levelNumber].assign(std::begin(times), std::end(times));

    for (const AdLocation& location : {
             AdLocation(true, 600, 60, AdLocationName::PlayerDeath, InterstitialAdType::Static, DateTime()),
             AdLocation(true, 90, 30, AdLocationName::BackToMenu, InterstitialAdType::Video, DateTime()),
             AdLocation(true, 300, 60, AdLocationName::LevelReset, InterstitialAdType::Static, DateTime()),
         }) {
        // Keyed by the place's own tag, so a second entry with the same tag would replace the
        // first.
        adLocations[location.locationTag] = std::make_shared<AdLocation>(location);
    }

    // Loading replaces these terms, with stored ones or with the manager's defaults.
    constexpr auto days = TimeSpan::FromDays;
    notifications = MakeNotifications({
        {.name = Facebook, .cooldowns = {days(2), days(3), days(7)}, .reward = 10},
        {.name = Twitter, .cooldowns = {days(2), days(3), days(7)}, .reward = 10},
        {.name = RewardedAd,
         .cooldowns = {TimeSpan::FromMinutes(3), TimeSpan::FromHours(2), days(2)},
         .dailyLimit = 10,
         .reward = 10},
        {.name = DailyReward, .cooldowns = {days(1)}, .reward = 30},
    });
}

std::vector<float> EconomyVariableSettings::GetTimesForLevel(int levelNumber) const {
    const auto found = levelTimes.find(levelNumber);
    // An unknown level gives an empty list, which the point calculation takes as no rating. The
    // result is a copy, so changing it leaves the set untouched.
    return found == levelTimes.end() ? std::vector<float>() : found->second;
}

bool EconomyVariableSettings::LoadFromPlayerPrefs(bool useDefaults) {
    date = UserPrefs::getDate(Key(datePPKey), DateTime());
    // A default date stands for a set that was never stored. Such a set is refused before its
    // offers are touched, unless the caller accepts defaults; the date itself has been overwritten
    // by then in either case.
    if (date == DateTime() && !useDefaults) return false;
    LoadNotifications();
    return true;
}

void EconomyVariableSettings::SaveToPlayerPrefs() const {
    // Loading judges by this date whether a set is present, so a set saved with a default date
    // will later count as missing unless defaults are accepted.
    UserPrefs::setDate(Key(datePPKey), date);
    SaveLevelTimes_CustomEncoding();
    SaveAdLocations();
    SaveNotifications();
    UserPrefs::setInt(Key(livesForRecordPPKey), livesForRecord);
}

// Joins the four parts in this order without adding separators, so the underscores must come from
// the parts. The cooldown of an ad place, for example, ends up under the prefix, "adLocations_",
// the name of the place and "_cooldown".
std::string EconomyVariableSettings::Key(std::string_view group, std::string_view name, std::string_view field) const {
    return fmt::format("{}{}{}{}", prefix, group, name, field);
}

void EconomyVariableSettings::SaveLevelTimes_CustomEncoding() const {
    std::vector<std::string> levels;
    for (const auto& [levelNumber, times] : levelTimes) {
        // Each level becomes its number, a separator and its joined times, and the levels are then
        // joined with "|". The array separator is a single character without a terminating zero,
        // so its length of 1 has to be given.
        levels.push_back(fmt::format("{}{}{}", levelNumber, valueSeperator, fmt::join(times, {&arraySeperator, 1})));
    }
    // With no levels nothing is written, and a text stored earlier stays as it is.
    if (!levels.empty()) UserPrefs::setString(Key(levelTimesPPKey), fmt::to_string(fmt::join(levels, "|")));
}

void EconomyVariableSettings::SaveAdLocations() const {
    for (const auto& [name, location] : adLocations) {
        const auto key = [&](std::string_view field) { return Key(adLocationsPPKey, ToString(name), field); };
        UserPrefs::setBool(key(adLocationEnabledPPKey), location->enabled);
        UserPrefs::setInt(key(adLocationCooldownPPKey), location->cooldown);
        UserPrefs::setInt(key(adLocationDelayPPKey), location->appFocusDelay);
        // The type is stored as a number, so reordering the enumerators would change the meaning
        // of values already saved.
        UserPrefs::setInt(key(adLocationTypePPKey), static_cast<int>(location->type));
        UserPrefs::setDate(key(adLocationLastDateShownPPKey), location->lastDateShown);
    }
}

void EconomyVariableSettings::SaveNotifications() const {
    for (const auto& offer : notifications) {
        // Each offer has its own key, so the order of the list is not stored, and an offer dropped
        // from the list leaves its old entry behind.
        UserPrefs::setString(Key(notificationsPPKey, ToString(offer->name)), offer->Encode());
    }
}

// Leaves each of the four offers in its slot, taken from the store if it can be read and otherwise
// from the manager's defaults. One damaged entry thus does not affect the other three.
void EconomyVariableSettings::LoadNotifications() {
    for (NotificationName name : {DailyReward, Facebook, Twitter, RewardedAd}) {
        if (LoadStoredNotification(name)) continue;
        const auto builtIn = FindNotification(NotificationsManager::defaultNotifications(), name);
        // Without a stored offer the daily reward is dated as completed now, so that its cooldown
        // counts from this load and not from an unset date.
        if (name == DailyReward) builtIn->lastCompleted = UtcClock::Now();
        Slot(name) = builtIn;
    }
}

bool EconomyVariableSettings::LoadStoredNotification(NotificationName name) {
    const std::string key = Key(notificationsPPKey, ToString(name));
    if (!UserPrefs::HasKey(key)) return false;
    // An existing entry is only logged. It is replaced further down, once the stored text has
    // proved readable.
    if (FindNotification(notifications, name))
        Log::Info("LoadNotifications: notification already exists for key: {}", key);

    Notification stored;
    // Decoding goes into a local object, so a failure leaves the list as it was. The name must
    // match too, or the slot for one offer would hold another and later searches by name would
    // miss it.
    if (!stored.Decode(UserPrefs::getString(key, "")) || stored.name != name) {
        Log::Info("LoadNotifications: notification decoding failed for key: {}", key);
        return false;
    }
    Slot(name) = std::make_shared<Notification>(std::move(stored));
    return true;
}

// Gives the entry with this name, or appends an empty pointer for a new one. The caller must fill
// a new slot at once, because the next search reads the name through each pointer. The reference
// holds only until the list grows.
std::shared_ptr<Notification>& EconomyVariableSettings::Slot(NotificationName name) {
    const auto found = std::ranges::find(notifications, name, &Notification::name);
    return found == notifications.end() ? notifications.emplace_back() : *found;
}

} // namespace velk
