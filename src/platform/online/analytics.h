#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/json.h"

namespace velk {

/// The built-in analytics service, which takes named events with any data.
class Analytics {
public:
    /// Off until the player has consented.
    static bool isCollectionEnabled();
    static void SetCollectionEnabled(bool enabled);

    /// Starts the service. In a later frame it answers with the consents it requires.
    static void Start(std::function<void(const std::vector<std::string>& requiredConsents)> started);
    static void GiveConsent(std::string_view identifier, bool optIn);
    /// Dropped while collection is off.
    static void Send(std::string_view event, Json::Object data);
};

/// The game-metrics service, which follows the player's way through the levels.
class ProgressMetrics {
public:
    enum class Step { start, complete, fail };

    static void Start();
    /// Dropped before the start.
    static void Send(Step step, std::string_view progression);
};

/// A social network's app events.
class SocialEvents {
public:
    struct Permissions {
        bool automaticEvents = false;
        bool advertiserTracking = false;
        bool advertiserIdCollection = false;
    };

    /// Answers in a later frame.
    static void Initialise(std::function<void()> done);
    static bool isInitialised();
    /// Allowing automatic events reports that the app is in use.
    static void Permit(Permissions permissions);
    /// Dropped before the initialisation.
    static void Send(std::string_view event, Json::Object parameters);
};

} // namespace velk
