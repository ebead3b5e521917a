#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/gdpr/backend_call.h"
#include "services/gdpr/consent_data.h"

namespace velk::GDPR {

/// Records the player's consent with the backend and keeps its answer. A consent counts as given exactly while the
/// stored answer can be read.
class DataProtection {
public:
    using BackendCall = GDPR::BackendCall;
    using ConsentResponse = GDPR::ConsentResponse;
    using UserData = std::map<IdType, std::string>;

    /// Names the app and the kinds of user identifier that its records carry, at most five.
    /// Throws std::invalid_argument for anything else; does nothing the second time.
    static void Init(App application, const std::optional<std::vector<IdType>>& userDataKeys);

    static bool haveConsent();
    static std::optional<ConsentData> GetStoredConsentData();

    /// Asks for the first consent. Fails when there is one already.
    static void GetConsent(const UserData& userData, const ConsentResponse& consentCallback);
    /// Sends the record again. Fails, without sending, when there is no consent or no identifier has changed.
    static void UpdateConsent(const UserData& userData, const ConsentResponse& consentCallback);

    static bool ValidateUserData(const UserData& userData);
    /// Whether an identifier or the tracking state differs. A user identifier that became empty is no change.
    static bool HasChanged(const ConsentData& oldData, const ConsentData& newData);

    static std::string deviceId();
    static void RefreshPlatform();
    static void RefreshAdvertisingIdentifiers();
    static void AdvertisingIdentifierCallback(const std::string& advertisingId, bool trackingEnabled,
                                              const std::string& errorMsg);
    static void UpdateStoredConsentData(const std::optional<ConsentData>& newConsentData);

private:
    /// Why a request cannot be made at all, or none.
    static const char* Obstacle(const UserData& userData);
    static ConsentData PrepareConsentData(Action action, const UserData& userData);
    static void DoConsent(Action action, const UserData& userData, const ConsentResponse& consentCallback);
    static void OnBackendCallResponse(BackendCall::Status status, const std::optional<ConsentData>& consentData,
                                      const ConsentResponse& consentCallback);
    static void Fail(std::string_view method, std::string_view reason, const ConsentResponse& consentCallback);
    static void Respond(const ConsentResponse& consentCallback, ConsentStatus status);

    static inline bool isInitialized = false;
    static inline std::vector<IdType> userDataKeys;
    static inline Platform platform{};
    static inline App application{};
    static inline std::string advertisingId;
    static inline AdvertisingIdTracking advertisingIdTracking{};
};

} // namespace velk::GDPR
