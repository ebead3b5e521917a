/*
 * Turns a YAML file of flat key and value lines into the settings in force. Settings::Load picks
 * the file, ReadSettings walks its entries, and the kKeys table gives each key its reader and the
 * wording used when a value is refused. Readers fill a local Settings, which replaces the current
 * one only after the whole file has passed. The first mistake ends the reading with a
 * StorageError, so a file is never half applied.
 */
#include "platform/storage/settings.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/web_link.h"

namespace velk {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";

bool IsMadeOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == std::string_view::npos;
}

// The digit check comes first because from_chars alone would accept a minus sign and stop quietly
// at trailing text such as "12x". A number too large for an int fails through the error code.
bool ReadNumber(std::string_view text, int& number) {
    return IsMadeOf(text, kDigits) && std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
}

// Splits at the first colon: "localhost:8080" needs a valid name and a port from 1 to 65535.
// "localhost:" fails for its empty port and "a:b:1" because "b:1" is not all digits.
bool IsHost(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (!IsMadeOf(text.substr(0, colon), kNameCharacters)) return false;
    int port = 0;
    return colon == std::string_view::npos || (ReadNumber(text.substr(colon + 1), port) && port >= 1 && port <= 65535);
}

/// A value as the file has it, and the folder that a relative path starts from.
struct Written {
    std::string text;
    std::filesystem::path folder;
};

struct Key {
    std::string_view name;
    std::string_view expected;
    bool (*read)(const Written& value, Settings& settings);
};

// Makes one reader per text field from a member pointer and a check. The field is filled before
// the check, which does no harm because a refused value discards the whole Settings.
template <std::string Settings::*field, auto isValid>
bool ReadText(const Written& value, Settings& settings) {
    settings.*field = value.text;
    return isValid(value.text);
}

constexpr auto isHost = [](std::string_view text) { return text.empty() || IsHost(text); };
constexpr auto isLink = [](std::string_view text) { return text.empty() || IsWebLink(text); };
constexpr auto isName = [](std::string_view text) { return IsMadeOf(text, kNameCharacters); };
constexpr auto isAppKey = [](std::string_view text) { return text.size() == 8 && IsMadeOf(text, "0123456789abcdef"); };
constexpr auto isGameId = [](std::string_view text) { return text.size() == 7 && IsMadeOf(text, kDigits); };

bool ReadCaFile(const Written& value, Settings& settings) {
    // Leaves the path empty; joining would yield the folder itself, which is no certificate file.
    if (value.text.empty()) return true;
    // Joining with an absolute path yields that path alone, so the folder counts only for relative
    // ones.
    settings.consentCaFile = value.folder / value.text;
    return Files::Read(settings.consentCaFile).has_value();
}

bool ReadAdsPerHour(const Written& value, Settings& settings) {
    return ReadNumber(value.text, settings.adsPerHour);
}

bool ReadReachable(const Written& value, Settings& settings) {
    settings.reachable = value.text == "true";
    // Only these two spellings pass; "True" or "yes" is refused instead of counting as false.
    return settings.reachable || value.text == "false";
}

constexpr std::string_view kLink = "an http or https link";

constexpr Key kKeys[] = {
    {"consentHost", "a host name, with or without a port", ReadText<&Settings::consentHost, isHost>},
    {"consentCaFile", "a file that can be read", ReadCaFile},
    {"adAppKey", "eight lower-case hexadecimal digits", ReadText<&Settings::adAppKey, isAppKey>},
    {"adsPerHour", "a whole number from 0", ReadAdsPerHour},
    {"secondAdServiceGameId", "seven digits", ReadText<&Settings::secondAdServiceGameId, isGameId>},
    {"packageId", "an identifier such as com.example.game", ReadText<&Settings::packageId, isName>},
    {"privacyLink", kLink, ReadText<&Settings::privacyLink, isLink>},
    {"storeLink", kLink, ReadText<&Settings::storeLink, isLink>},
    {"promotionLink", kLink, ReadText<&Settings::promotionLink, isLink>},
    {"promotionLinkOtherPlatform", kLink, ReadText<&Settings::promotionLinkOtherPlatform, isLink>},
    {"reachable", "true or false", ReadReachable},
};

std::string KeyNames() {
    std::string names;
    for (const Key& key : kKeys) names += fmt::format("{}{}", names.empty() ? "" : ", ", key.name);
    return names;
}

[[noreturn]] void Refuse(const std::string& file, const YAML::Mark& where, std::string_view reason) {
    throw StorageError(fmt::format("{}:{}: {}", file, where.line + 1, reason));
}

YAML::Node ReadDocument(const std::string& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw StorageError(fmt::format("{}: cannot read the settings", file));
    try {
        return YAML::Load(*text);
    } catch (const YAML::Exception& error) {
        Refuse(file, error.mark, error.msg);
    }
}

Settings ReadSettings(const std::string& file) {
    const YAML::Node document = ReadDocument(file);
    // An empty file parses as null and is allowed: the loop below has no entries and the defaults
    // stand.
    if (!document.IsMap() && !document.IsNull()) Refuse(file, document.Mark(), "expected lines of \"key: value\"");

    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    Settings settings;
    std::set<std::string> seen;
    for (const auto& entry : document) {
        const std::string& name = entry.first.Scalar();
        const YAML::Mark where = entry.first.Mark();
        const Key* key = std::ranges::find(kKeys, name, &Key::name);
        if (key == std::end(kKeys))
            Refuse(file, where, fmt::format("{}: unknown key; expected one of {}", name, KeyNames()));
        // Without this the later of two lines would silently win.
        if (!seen.insert(name).second) Refuse(file, where, fmt::format("{}: set twice", name));

        // A key with nothing after its colon is null and reads as empty text. That clears a link
        // or the host, but a key that needs characters, such as packageId, refuses it.
        const bool isText = entry.second.IsScalar() || entry.second.IsNull();
        if (!isText || !key->read({entry.second.Scalar(), folder}, settings)) {
            Refuse(file, where, fmt::format("{}: expected {}", name, key->expected));
        }
    }
    return settings;
}

} // namespace

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

void Settings::Load(const std::string& file) {
    const std::string path = file.empty() ? DataFolder::PathOf("settings.yaml") : file;
    // Only the default file may be missing. A file named by the caller goes to ReadSettings
    // regardless, which throws if it cannot be read; the assignment is then not reached and the
    // previous settings stay.
    Current() = file.empty() && !Files::Exists(path) ? Settings() : ReadSettings(path);
}

std::string Settings::StorePage() const {
    constexpr std::string_view placeholder = "{id}";
    std::string page = storeLink;
    const std::size_t at = page.find(placeholder);
    // Only the first placeholder is replaced: "id={id}" with package com.example.game becomes
    // "id=com.example.game". A link without one is returned as it is.
    if (at != std::string::npos) page.replace(at, placeholder.size(), packageId);
    return page;
}

} // namespace velk
