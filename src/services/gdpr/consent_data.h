#pragma once

#include <array>
#include <optional>
#include <string>

namespace velk {
class Json;
}

namespace velk::GDPR {

enum class App { Velkorinth = 1, Ombrevast = 2 };
enum class Platform { iOS = 1, Android = 2 };
enum class Action { InitialConsent = 1, UpdateConsent = 2 };
enum class IdType { Undefined = 0, PlatformPlayerId = 1, UserGuid = 2, InstallId = 3 };
enum class AdvertisingIdTracking { Undefined = 0, Enabled = 1, Disabled = 2 };

/// One consent as it is posted, answered and stored. Its members bear the names they have in JSON.
struct ConsentData {
    struct UserId {
        std::string Id;
        IdType Type{};

        bool operator==(const UserId&) const = default;
    };
    static constexpr std::size_t kMostUserIds = 5;

    GDPR::App App{};
    GDPR::Platform Platform{};
    GDPR::Action Action{};
    std::string DeviceId;
    std::string AdvertisingId;
    GDPR::AdvertisingIdTracking AdvertisingIdTracking{};
    std::string CustomData;
    std::array<UserId, kMostUserIds> Ids; ///< "Id1" and "Id1Type" to "Id5" and "Id5Type".

    /// A missing member keeps its default. Nothing when this is no object, or a member has the wrong type.
    static std::optional<ConsentData> FromJson(const Json& json);
    std::string ToJson() const;
    /// For the logger: a line for each member.
    std::string ToString() const;

    bool operator==(const ConsentData&) const = default;
};

} // namespace velk::GDPR
