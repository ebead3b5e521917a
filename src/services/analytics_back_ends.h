#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/storage/json.h"

namespace velk {

/// What the three analytics back-ends share. `Instance()` creates and starts one, so it must wait for consent.
class AnalyticsBackEnd : public Component {
public:
    void logDebugMessage(std::string_view /*messageString*/) {}
};

/// Passes every event to the built-in analytics service.
class EngineAnalyticsController : public AnalyticsBackEnd {
public:
    static EngineAnalyticsController& Instance();

    /// Whatever its name, the event goes out as "myEvent": that is what the receiver listens for.
    void logEngineAnalyticsEventWithNameAndParameters(std::string_view eventName, const Json::Object& dict);
    void EngineAnalyticsLogEventWithNameAndDictionary(std::string_view eventName, const Json::Object& dict) {
        logEngineAnalyticsEventWithNameAndParameters(eventName, dict);
    }

    void OnCreate() override { InitAnalytics(); }

private:
    void InitAnalytics();
};

enum class ProgressionStatus { Start = 0, Finish = 1, Quit = 2 };

/// Tells the game-metrics service how far the player gets.
class GameMetricsController : public AnalyticsBackEnd {
public:
    static GameMetricsController& Instance();

    void LogProgression(ProgressionStatus status, int level);

    void OnFirstFrame() override;
};

/// Starts the social network's service for the sake of its automatic app events.
class FacebookAnalyticsController : public AnalyticsBackEnd {
public:
    static FacebookAnalyticsController& Instance();

    void logFacebookAnalyticsEventWithNameAndParameters(std::string_view eventName, const Json::Object& eventParams);
    void FacebookAnalyticsLogEventWithNameAndDictionary(std::string_view eventName, const Json::Object& eventParams) {
        logFacebookAnalyticsEventWithNameAndParameters(eventName, eventParams);
    }

    void OnCreate() override { InitFacebookAnalytics(); }

private:
    void InitFacebookAnalytics();
    static void InitCallback();
};

} // namespace velk
