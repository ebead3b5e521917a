/*
 * Passes typed reads and writes on to the shared preference store, which itself is used here for
 * ints, floats and strings. Bools travel as ints and dates as strings. Init() uses the same
 * functions to tell a first install from an update.
 */
#include "app/user_prefs.h"

#include "app/globals.h"
#include "platform/core/log.h"
#include "platform/storage/preference_store.h"

namespace velk {
namespace {

PreferenceStore& Store() {
    return PreferenceStore::Shared();
}

} // namespace

// With 0.0.1 running, no stored version means a new install, a stored 0.0.0 a new version, and a
// stored 0.0.1 neither. Call it once a run: a second call would read back what the first one wrote
// and clear both flags.
void UserPrefs::Init() {
    const std::string version = Globals::applicationVersion;
    previousAppVersion = getString(versionPPKey, "");
    isNewInstall = !HasKey(versionPPKey);
    isNewVersion = !isNewInstall && previousAppVersion != version;
    // The write must come last, since everything above depends on the old value.
    setString(versionPPKey, version);
    Log::Info("Application.version: {} isNewInstall: {} isNewVersion: {} previousAppVersion: {}", version,
              isNewInstall ? "True" : "False", isNewVersion ? "True" : "False", previousAppVersion);
}

bool UserPrefs::HasKey(std::string_view key) {
    return Store().Has(key);
}

// Removing versionPPKey makes the next Init() report a new install.
void UserPrefs::DeleteKey(std::string_view key) {
    Store().Remove(key);
}

void UserPrefs::Save() {
    Store().Save();
}

// Any stored number but 0 counts as true.
bool UserPrefs::getBool(std::string_view key, bool defaultValue) {
    return getInt(key, defaultValue ? 1 : 0) != 0;
}

void UserPrefs::setBool(std::string_view key, bool val) {
    setInt(key, val ? 1 : 0);
}

int UserPrefs::getInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key).value_or(defaultValue);
}

void UserPrefs::setInt(std::string_view key, int val) {
    Store().SetInt(key, val);
}

float UserPrefs::getFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key).value_or(defaultValue);
}

void UserPrefs::setFloat(std::string_view key, float val) {
    Store().SetFloat(key, val);
}

std::string UserPrefs::getString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key).value_or(std::string(defaultValue));
}

void UserPrefs::setString(std::string_view key, std::string_view sValue) {
    Store().SetString(key, sValue);
}

// Does the same as getString(), under a second spelling.
std::string UserPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return getString(key, defaultValue);
}

void UserPrefs::SetString(std::string_view key, std::string_view value) {
    setString(key, value);
}

// A missing key reaches the parser as an empty text, so it takes the same way to the default as an
// unreadable date.
DateTime UserPrefs::getDate(std::string_view key, DateTime defaultDate) {
    return DateTime::Parse(getString(key, "")).value_or(defaultDate);
}

void UserPrefs::setDate(std::string_view key, DateTime date) {
    setString(key, date.ToString());
}

} // namespace velk
