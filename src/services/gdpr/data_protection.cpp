/*
 * Obtains and updates the player's consent, keeping the backend's answer in the preference store
 * as the proof. `Init` must come first, as it sets the static state from which records are built.
 * A request is checked, made into a record by `PrepareConsentData` and posted by `BackendCall`;
 * `OnBackendCallResponse` then stores the answer and tells the caller. Requests refused along the
 * way end in `Fail`, so the caller's callback hears of those too.
 */
#include "services/gdpr/data_protection.h"

#include <algorithm>
#include <stdexcept>

#include "platform/online/device.h"
#include "platform/storage/json.h"
#include "platform/storage/preference_store.h"
#include "services/gdpr/config.h"
#include "services/gdpr/logger.h"

namespace velk::GDPR {
namespace {

void Trace(std::string_view method, std::string_view message) {
    Logger::Log("DataProtection", method, message);
}

// Must not return: `Init` reads `keys` right after its checks and relies on having stopped when
// there are none.
[[noreturn]] void RefuseInit(const std::string& reason) {
    throw std::invalid_argument("DataProtection.Init failed: " + reason);
}

bool IsSameUser(const ConsentData::UserId& before, const ConsentData::UserId& now) {
    // The order of the arguments matters. Going from "a" to an empty id is the same user, but
    // going from an empty id to "a" is a change, and so is a different type.
    return before.Type == now.Type && (now.Id.empty() || before.Id == now.Id);
}

} // namespace

void DataProtection::Init(App app, const std::optional<std::vector<IdType>>& keys) {
    // Comes before the checks, so a repeated call does not throw even with bad arguments, and the
    // first settings stay.
    if (isInitialized) return Trace("Init", "instance already exists");
    if (app != App::Velkorinth && app != App::Ombrevast) RefuseInit("undefined application");
    if (!keys) RefuseInit("userDataKeys is null");
    if (keys->size() > ConsentData::kMostUserIds) RefuseInit("too many values in userDataKeys (maximum 5 allowed)");

    // Nothing is assigned until all the checks have passed, so a refused `Init` leaves no trace
    // and can be tried again.
    application = app;
    userDataKeys = *keys;
    RefreshPlatform();
    RefreshAdvertisingIdentifiers();
    // Set last, because requests are let through as soon as it is true and need the fields above.
    isInitialized = true;
    Trace("", "DataProtection initialized !");
}

bool DataProtection::haveConsent() {
    // Reads and parses the store on each call instead of keeping a flag, so a stored text that can
    // no longer be read counts as no consent.
    return isInitialized && GetStoredConsentData();
}

std::optional<ConsentData> DataProtection::GetStoredConsentData() {
    const std::string stored = PreferenceStore::Shared().GetString(Config::playerPrefsKey).value_or("");
    const std::optional<ConsentData> data = ConsentData::FromJson(Json::ParseOrNull(stored));
    // Nothing stored is the normal state before the first consent; only text that is there but
    // unreadable is an error. Both return nothing.
    if (!data && !stored.empty()) Log::Error("Stored consent cannot be parsed !");
    Trace("GetStoredConsentData", data ? data->ToString() : "ConsentData not found");
    return data;
}

void DataProtection::GetConsent(const UserData& userData, const ConsentResponse& consentCallback) {
    if (const char* obstacle = Obstacle(userData)) return Fail("GetConsent", obstacle, consentCallback);
    if (haveConsent()) return Fail("GetConsent", "already has consent", consentCallback);
    DoConsent(Action::InitialConsent, userData, consentCallback);
}

void DataProtection::UpdateConsent(const UserData& userData, const ConsentResponse& consentCallback) {
    if (const char* obstacle = Obstacle(userData)) return Fail("UpdateConsent", obstacle, consentCallback);
    if (!haveConsent()) return Fail("UpdateConsent", "no initial consent exists", consentCallback);
    DoConsent(Action::UpdateConsent, userData, consentCallback);
}

bool DataProtection::ValidateUserData(const UserData& userData) {
    // Only the presence of each configured kind is checked: an empty id passes, and extra kinds
    // are ignored. `PrepareConsentData` relies on this, since its `at` throws for a missing kind.
    return std::ranges::all_of(userDataKeys, [&](IdType kind) { return userData.contains(kind); });
}

bool DataProtection::HasChanged(const ConsentData& oldData, const ConsentData& newData) {
    // `Action` is left out on purpose of the comparison: a first consent and its update differ in
    // it even when no identifier has changed.
    return oldData.DeviceId != newData.DeviceId || oldData.AdvertisingId != newData.AdvertisingId ||
           oldData.AdvertisingIdTracking != newData.AdvertisingIdTracking ||
           !std::ranges::equal(oldData.Ids, newData.Ids, IsSameUser);
}

std::string DataProtection::deviceId() {
    return Device::identifier();
}

// The backend knows two platforms, and files every other under this one.
void DataProtection::RefreshPlatform() {
    platform = Platform::Android;
}

void DataProtection::RefreshAdvertisingIdentifiers() {
    // When the request is accepted, the callback supplies both values; until it runs, records
    // carry whatever is held here. When it is refused, the old id is dropped so that it is not
    // sent again.
    if (Device::RequestAdvertisingId(AdvertisingIdentifierCallback)) return;
    advertisingId.clear();
    advertisingIdTracking = AdvertisingIdTracking::Undefined;
}

void DataProtection::AdvertisingIdentifierCallback(const std::string& id, bool trackingEnabled, const std::string&) {
    advertisingId = id;
    advertisingIdTracking = trackingEnabled ? AdvertisingIdTracking::Enabled : AdvertisingIdTracking::Disabled;
}

void DataProtection::UpdateStoredConsentData(const std::optional<ConsentData>& newConsentData) {
    // Returns before writing, so an earlier consent in the store is not overwritten.
    if (!newConsentData) return Log::Error("UpdateStoredConsentData failed! Consent data is null.");
    Trace("UpdateStoredConsentData", newConsentData->ToString());
    // Written in the same JSON form that `GetStoredConsentData` reads back.
    PreferenceStore::Shared().SetString(Config::playerPrefsKey, newConsentData->ToJson());
    PreferenceStore::Shared().Save();
}

const char* DataProtection::Obstacle(const UserData& userData) {
    // Must be tested first: before `Init` the list of kinds is empty, and any user data would pass
    // as valid.
    if (!isInitialized) return "module not initialized";
    return ValidateUserData(userData) ? nullptr : "invalid user data";
}

ConsentData DataProtection::PrepareConsentData(Action action, const UserData& userData) {
    ConsentData data{.App = application,
                     .Platform = platform,
                     .Action = action,
                     .DeviceId = deviceId(),
                     .AdvertisingId = advertisingId,
                     .AdvertisingIdTracking = advertisingIdTracking};
    // Slots follow the order of `userDataKeys`: `UserGuid` and `InstallId` fill "Id1" and "Id2"
    // and leave three slots `Undefined`. The limit of five in `Init` keeps this inside the array.
    // Giving `Init` the same kinds in another order makes `HasChanged` report a change.
    std::ranges::transform(userDataKeys, data.Ids.begin(), [&](IdType kind) {
        return ConsentData::UserId{userData.at(kind), kind};
    });
    Trace("PrepareConsentData", data.ToString());
    return data;
}

void DataProtection::DoConsent(Action action, const UserData& userData, const ConsentResponse& consentCallback) {
    const ConsentData data = PrepareConsentData(action, userData);
    // Only an update has an earlier record to compare with; a first consent is always sent.
    if (action == Action::UpdateConsent && !HasChanged(GetStoredConsentData().value_or(ConsentData()), data)) {
        return Fail("DoConsent", "consentData has not changed", consentCallback);
    }
    BackendCall::Send(data, OnBackendCallResponse, consentCallback);
}

void DataProtection::OnBackendCallResponse(BackendCall::Status status, const std::optional<ConsentData>& consentData,
                                           const ConsentResponse& consentCallback) {
    if (status == BackendCall::Status::Fail)
        return Fail("OnBackendCallResponse", "backend call failed", consentCallback);
    // Stores before responding, so that a callback which asks `haveConsent` already sees the new
    // answer.
    UpdateStoredConsentData(consentData);
    Respond(consentCallback, ConsentStatus::success);
}

// The reason goes to the log alone; the caller learns only that the request failed. Returning void
// lets callers leave with `return Fail(...)`.
void DataProtection::Fail(std::string_view method, std::string_view reason, const ConsentResponse& consentCallback) {
    Trace(method, reason);
    Respond(consentCallback, ConsentStatus::fail);
}

void DataProtection::Respond(const ConsentResponse& consentCallback, ConsentStatus status) {
    // Calling an empty `std::function` would throw `std::bad_function_call`.
    if (consentCallback) consentCallback(status);
}

} // namespace velk::GDPR
