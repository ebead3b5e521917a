/*
 * Records the events of three services in one local file, each under its own service name. Each
 * service has its own process-wide flag, and an event sent while that flag is off is lost, not
 * kept for later.
 */
#include "platform/online/analytics.h"

#include "platform/online/analytics_file.h"
#include "platform/online/online.h"

namespace velk {
namespace {

bool collectionEnabled = false;
bool metricsStarted = false;
bool socialInitialised = false;

std::string_view NameOf(ProgressMetrics::Step step) {
    // In the order of Step, whose value is the index.
    constexpr std::string_view names[] = {"start", "complete", "fail"};
    return names[static_cast<int>(step)];
}

} // namespace

bool Analytics::isCollectionEnabled() {
    return collectionEnabled;
}

void Analytics::SetCollectionEnabled(bool enabled) {
    collectionEnabled = enabled;
}

void Analytics::Start(std::function<void(const std::vector<std::string>&)> started) {
    Online::Later([started = std::move(started)] { started({"gdpr"}); });
}

void Analytics::GiveConsent(std::string_view identifier, bool optIn) {
    // Goes through Send, so a consent given while collection is off leaves no record.
    Send("consent", {{"identifier", identifier}, {"optIn", optIn}});
}

void Analytics::Send(std::string_view event, Json::Object data) {
    if (collectionEnabled) AnalyticsFile::Append("engine", event, std::move(data));
}

void ProgressMetrics::Start() {
    metricsStarted = true;
}

void ProgressMetrics::Send(Step step, std::string_view progression) {
    if (!metricsStarted) return;
    AnalyticsFile::Append("gameMetrics", "progression", {{"status", NameOf(step)}, {"name", progression}});
}

void SocialEvents::Initialise(std::function<void()> done) {
    Online::Later([done = std::move(done)] {
        // Set before the callback, so that `done` can already send events.
        socialInitialised = true;
        done();
    });
}

bool SocialEvents::isInitialised() {
    return socialInitialised;
}

void SocialEvents::Permit(Permissions permissions) {
    if (!permissions.automaticEvents) return;
    // Send drops this too until Initialise has answered, so the permission has to come after that.
    Send("appActivated", {{"advertiserTracking", permissions.advertiserTracking},
                          {"advertiserIdCollection", permissions.advertiserIdCollection}});
}

void SocialEvents::Send(std::string_view event, Json::Object parameters) {
    if (socialInitialised) AnalyticsFile::Append("social", event, std::move(parameters));
}

} // namespace velk
