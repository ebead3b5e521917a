/*
 * Converts a consent record to JSON, back from JSON, and to text for the log. All three go through
 * `ForEachMember`, which pairs each member with its JSON name, and overloads chosen by member type
 * do the conversion. A new member must therefore be added to that list, or it is neither sent,
 * read nor logged; a new enum type also needs a `TextOf`.
 */
#include "services/gdpr/consent_data.h"

#include <fmt/format.h>

#include <type_traits>

#include "platform/storage/json.h"

namespace velk::GDPR {
namespace {

/// Visits the members in the order that the backend expects.
void ForEachMember(auto& data, auto visit) {
    visit("App", data.App);
    visit("Platform", data.Platform);
    visit("Action", data.Action);
    visit("DeviceId", data.DeviceId);
    visit("AdvertisingId", data.AdvertisingId);
    visit("AdvertisingIdTracking", data.AdvertisingIdTracking);
    visit("CustomData", data.CustomData);
    for (std::size_t i = 0; i < data.Ids.size(); ++i) {
        // Names count from 1 and the array from 0, so `Ids[0]` is "Id1" and "Id1Type".
        visit(fmt::format("Id{}", i + 1), data.Ids[i].Id);
        visit(fmt::format("Id{}Type", i + 1), data.Ids[i].Type);
    }
}

// Lets one template serve all the enums while strings keep their own overload.
template <typename T>
concept Enumeration = std::is_enum_v<T>;

Json JsonOf(const std::string& text) {
    return text;
}
Json JsonOf(Enumeration auto value) {
    return static_cast<int>(value);
}

bool Read(const Json& json, std::string& text) {
    text = json.AsString().value_or("");
    // Null is accepted and leaves the empty text; a value of another type reports failure.
    return json.isNull() || json.AsString();
}

template <Enumeration T>
bool Read(const Json& json, T& value) {
    // A number without a name in the enum is kept as it is, so it survives being stored and read
    // again.
    value = static_cast<T>(json.AsInt().value_or(0));
    return json.isNull() || json.AsInt();
}

/// The backend may answer with a value that has no name here; it shows as its number.
std::string NameAmong(Enumeration auto value, int first, std::initializer_list<const char*> names) {
    // `first` is the number of the first name. For `App`, 1 gives index 0 and "Velkorinth", while
    // 3 gives index 2, past the two names, and prints as "3".
    const int number = static_cast<int>(value);
    const bool isNamed = number >= first && number - first < std::ssize(names);
    return isNamed ? names.begin()[number - first] : std::to_string(number);
}

std::string TextOf(const std::string& text) {
    return text;
}
std::string TextOf(App value) {
    return NameAmong(value, 1, {"Velkorinth", "Ombrevast"});
}
std::string TextOf(Platform value) {
    return NameAmong(value, 1, {"iOS", "Android"});
}
std::string TextOf(Action value) {
    return NameAmong(value, 1, {"InitialConsent", "UpdateConsent"});
}
std::string TextOf(AdvertisingIdTracking value) {
    return NameAmong(value, 0, {"Undefined", "Enabled", "Disabled"});
}
std::string TextOf(IdType value) {
    return NameAmong(value, 0, {"Undefined", "PlatformPlayerId", "UserGuid", "InstallId"});
}

} // namespace

std::optional<ConsentData> ConsentData::FromJson(const Json& json) {
    ConsentData data;
    // Members may be missing, so an empty object yields a record of defaults; this test is what
    // refuses null, lists and plain values.
    bool isSound = json.AsObject() != nullptr;
    // One bad member makes the result false for good, though the remaining members are still read.
    ForEachMember(data, [&](std::string_view name, auto& member) { isSound &= Read(json[name], member); });
    if (!isSound) return std::nullopt;
    return data;
}

std::string ConsentData::ToJson() const {
    Json::Object members;
    // Members are appended in visiting order, which carries the backend's order into the object.
    ForEachMember(*this,
                  [&](std::string_view name, const auto& member) { members.emplace_back(name, JsonOf(member)); });
    return Json(std::move(members)).ToString();
}

std::string ConsentData::ToString() const {
    std::string text = "ConsentData: ";
    ForEachMember(*this, [&](std::string_view name, const auto& member) {
        text += fmt::format("\n\t{}: {}", name, TextOf(member));
    });
    return text;
}

} // namespace velk::GDPR
