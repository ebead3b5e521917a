#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace velk {

/// The game's typed door to the preference store. A missing key gives the caller's default, and nothing reaches the
/// disk before `Save()` or the end of the run.
class UserPrefs {
public:
    static constexpr std::string_view versionPPKey = "appVersion";
    static inline bool isNewVersion = false;
    static inline bool isNewInstall = false;
    static inline std::string previousAppVersion;

    /// Compares the stored version with this one to fill the three fields above, then stores this one.
    static void Init();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Save();

    static bool getBool(std::string_view key, bool defaultValue);
    static void setBool(std::string_view key, bool val);
    static int getInt(std::string_view key, int defaultValue);
    static void setInt(std::string_view key, int val);
    static float getFloat(std::string_view key, float defaultValue);
    static void setFloat(std::string_view key, float val);
    static std::string getString(std::string_view key, std::string_view defaultValue);
    static void setString(std::string_view key, std::string_view sValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);

    /// Also gives the default for a text that is not a date.
    static DateTime getDate(std::string_view key, DateTime defaultDate);
    /// Keeps whole seconds.
    static void setDate(std::string_view key, DateTime date);
};

} // namespace velk
