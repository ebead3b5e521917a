/*
 * Feeds three analytics services through scene components that are made on the first request and
 * shared from then on. Asking for an instance has a side effect: it attaches the component, whose
 * `OnCreate` or `OnFirstFrame` then starts the service. Events pass straight through to the
 * service's static calls, so the components keep no queue or other state of their own.
 */
#include "services/analytics_back_ends.h"

#include <fmt/format.h>

#include "platform/online/analytics.h"
#include "platform/scene/scene_object.h"

namespace velk {
namespace {

template <typename BackEnd>
BackEnd& OnItsOwnObject(const char* objectName) {
    // Each `BackEnd` type gets its own copy of this static, so the three controllers never share
    // an object.
    static Ref<BackEnd> instance;
    if (!instance) instance = SceneObject::Create(objectName).Add<BackEnd>();
    return *instance;
}

ProgressMetrics::Step StepOf(ProgressionStatus status) {
    // `Quit` has no test of its own: whatever is neither `Start` nor `Finish` counts as a failed
    // step.
    if (status == ProgressionStatus::Start) return ProgressMetrics::Step::start;
    return status == ProgressionStatus::Finish ? ProgressMetrics::Step::complete : ProgressMetrics::Step::fail;
}

} // namespace

EngineAnalyticsController& EngineAnalyticsController::Instance() {
    return OnItsOwnObject<EngineAnalyticsController>("EngineAnalyticsController");
}

void EngineAnalyticsController::logEngineAnalyticsEventWithNameAndParameters(std::string_view,
                                                                             const Json::Object& dict) {
    Analytics::Send("myEvent", dict);
}

void EngineAnalyticsController::InitAnalytics() {
    Analytics::Start([](const std::vector<std::string>& requiredConsents) {
        for (const std::string& identifier : requiredConsents) {
            // Other identifiers in the list get no answer from here.
            if (identifier == "gdpr" || identifier == "ccpa") Analytics::GiveConsent(identifier, true);
        }
    });
}

GameMetricsController& GameMetricsController::Instance() {
    return OnItsOwnObject<GameMetricsController>("GameMetricsController");
}

void GameMetricsController::LogProgression(ProgressionStatus status, int level) {
    // Padding makes names sort in level order: 7 gives "Level0007", while 12345 keeps its five
    // digits.
    ProgressMetrics::Send(StepOf(status), fmt::format("Level{:04}", level));
}

void GameMetricsController::OnFirstFrame() {
    ProgressMetrics::Start();
}

FacebookAnalyticsController& FacebookAnalyticsController::Instance() {
    return OnItsOwnObject<FacebookAnalyticsController>("FacebookAnalyticsController");
}

void FacebookAnalyticsController::logFacebookAnalyticsEventWithNameAndParameters(std::string_view eventName,
                                                                                 const Json::Object& eventParams) {
    SocialEvents::Send(eventName, eventParams);
}

void FacebookAnalyticsController::InitFacebookAnalytics() {
    if (!SocialEvents::isInitialised()) SocialEvents::Initialise(InitCallback);
}

void FacebookAnalyticsController::InitCallback() {
    // The callback is handed no result, so it asks the service whether the start succeeded before
    // setting permissions.
    if (!SocialEvents::isInitialised()) return;
    SocialEvents::Permit({.automaticEvents = true, .advertiserTracking = true, .advertiserIdCollection = true});
}

} // namespace velk
