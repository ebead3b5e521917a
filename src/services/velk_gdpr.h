#pragma once

#include "services/gdpr/data_protection.h"

namespace velk {

/// The consent module as this game uses it: without any user identifiers.
/// A callback may come many frames later, so it should hold a `Ref` to its component rather than `this`.
class VelkGDPR {
public:
    static void Init() { GDPR::DataProtection::Init(GDPR::App::Velkorinth, std::vector<GDPR::IdType>()); }

    static bool haveConsent() { return GDPR::DataProtection::haveConsent(); }

    static void GetConsent(const GDPR::ConsentResponse& consentCallback) {
        GDPR::DataProtection::GetConsent(GetConsentUserData(), consentCallback);
    }

    static void UpdateConsent(const GDPR::ConsentResponse& consentCallback) {
        GDPR::DataProtection::UpdateConsent(GetConsentUserData(), consentCallback);
    }

    static GDPR::DataProtection::UserData GetConsentUserData() { return {}; }
};

} // namespace velk
