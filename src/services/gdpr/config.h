#pragma once

#include <string>
#include <string_view>

#include "platform/storage/settings.h"

namespace velk::GDPR {

/// Where consents are kept and where they are sent.
struct Config {
    static constexpr std::string_view playerPrefsKey = "GDPR";

    static std::string GetBackendURL() {
        return "https://" + Settings::Current().consentHost + "/Zemlorak.GDPRBackend/api/logconsent";
    }
};

} // namespace velk::GDPR
