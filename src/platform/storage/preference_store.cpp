/*
 * Holds typed values in a map and mirrors them to disk as JSON in two copies. Construction decodes
 * the main file, or the spare when the main one is missing or damaged. From then on getters and
 * setters touch the map alone, and hasChanged records that the disk is behind it. Save encodes the
 * map once and writes the main file, then the spare.
 */
#include "platform/storage/preference_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/json.h"

namespace velk {
namespace {

// Counts up from 1 to the first free name, so damaged copies from earlier runs are kept.
std::string UnusedNameForDamaged(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", path, number);
        if (!Files::Exists(name)) return name;
    }
}

// Converting a double beyond the range of float is undefined, so it is clamped first: 1e300
// becomes the largest float, about 3.4e38.
float ToFloat(double number) {
    constexpr double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -limit, limit));
}

} // namespace

PreferenceStore& PreferenceStore::Shared() {
    // Never destroyed, so that whatever saves while the process winds down still finds it.
    static PreferenceStore& store = *new PreferenceStore;
    return store;
}

PreferenceStore::PreferenceStore(const std::string& path, Disk& disk)
    : main{path}, spare{path + ".spare"}, disk(&disk) {
    std::optional<Entries> loaded = Load(main);
    if (!loaded) {
        loaded = Load(spare);
        // The values came from the spare, so the next Save has to write the main file again even
        // if nothing is set until then.
        hasChanged = loaded.has_value();
        if (loaded) Log::Error("Continuing from the last good copy, \"{}\"", spare.path);
    }
    if (loaded) entries = std::move(*loaded);
}

bool PreferenceStore::Has(std::string_view key) const {
    return entries.contains(key);
}

template <typename T>
std::optional<T> PreferenceStore::Get(std::string_view key) const {
    const auto found = entries.find(key);
    if (found == entries.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
    return std::get<T>(found->second);
}

std::optional<int> PreferenceStore::GetInt(std::string_view key) const {
    return Get<int>(key);
}

std::optional<float> PreferenceStore::GetFloat(std::string_view key) const {
    return Get<float>(key);
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    return Get<std::string>(key);
}

void PreferenceStore::Set(std::string_view key, Entry value) {
    const auto found = entries.find(key);
    // Equal means the same type and value: setting int 1 over float 1 is a change, setting int 1
    // over int 1 costs no write.
    if (found != entries.end() && found->second == value) return;
    entries.insert_or_assign(std::string(key), std::move(value));
    hasChanged = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::Remove(std::string_view key) {
    if (entries.erase(std::string(key)) > 0) hasChanged = true;
}

bool PreferenceStore::Save() {
    if (!disk || !hasChanged) return true;
    const std::string text = Encode();
    // The spare is written only once the main file has succeeded, so a failure there leaves the
    // older spare untouched. Either failure keeps hasChanged set, and the next Save writes both
    // again.
    hasChanged = !(Write(main, text) && Write(spare, text));
    return !hasChanged;
}

std::optional<PreferenceStore::Entries> PreferenceStore::Decode(std::string_view text) {
    const std::optional<Json> document = Json::Parse(text);
    if (!document || !document->AsObject()) return std::nullopt;
    Entries decoded;
    for (const auto& [key, value] : *document->AsObject()) {
        // Whole numbers are tried first, so 7 becomes an int, which GetFloat reports as missing,
        // while 0.5 becomes a float.
        if (const auto whole = value.AsInt()) {
            decoded[key] = *whole;
        } else if (const auto number = value.AsNumber()) {
            decoded[key] = ToFloat(*number);
        } else if (auto string = value.AsString()) {
            decoded[key] = std::move(*string);
        } else if (!value.isNull()) { // JSON writes null for a float that is not finite.
            // Encode writes no bool, array or object, so one of these rejects the whole text and
            // not just its key.
            return std::nullopt;
        }
    }
    return decoded;
}

std::string PreferenceStore::Encode() const {
    Json::Object members;
    for (const auto& [key, entry] : entries) {
        members.emplace_back(key, std::visit([](const auto& value) { return Json(value); }, entry));
    }
    return Json(std::move(members)).ToIndentedString() + '\n';
}

std::optional<PreferenceStore::Entries> PreferenceStore::Load(Copy& copy) {
    if (!Files::Exists(copy.path)) return std::nullopt;
    std::optional<Entries> loaded = Decode(Files::Read(copy.path).value_or(""));
    if (!loaded) SetAside(copy);
    return loaded;
}

bool PreferenceStore::SetAside(Copy& copy) {
    const std::string aside = UnusedNameForDamaged(copy.path);
    const std::error_code error = disk->Rename(copy.path, aside);
    // A failed rename matters only while the file is still there; once it is gone, nothing is left
    // to protect from being overwritten.
    copy.isDamaged = error && Files::Exists(copy.path);
    if (error) {
        Log::Error("\"{}\" is damaged and could not be set aside: {}", copy.path, error.message());
    } else {
        Log::Error("\"{}\" is damaged and was set aside as \"{}\"", copy.path, aside);
    }
    return !copy.isDamaged;
}

bool PreferenceStore::Write(Copy& copy, std::string_view text) {
    // Each write tries the rename again, and until the damaged file is out of the way this copy is
    // skipped.
    if (copy.isDamaged && !SetAside(copy)) return false;
    return Files::Write(copy.path, text, *disk);
}

} // namespace velk
