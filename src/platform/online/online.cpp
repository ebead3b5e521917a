/*
 * Keeps one component in the scene that runs queued tasks each frame and then delivers the answers
 * of the HTTPS client, if one was made. The static methods reach it through `services` and do
 * nothing or return null without it.
 */
#include "platform/online/online.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/failures.h"
#include "platform/online/https_client.h"
#include "platform/online/local_consent_backend.h"
#include "platform/online/remote_values.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/storage/settings.h"

namespace velk {
namespace {

/// Gives the services their place in the frame.
class OnlineServices : public Component {
public:
    void OnFrame() override {
        // The list is emptied before the first task runs, so a task that calls Later adds to a
        // fresh one and is run in the next frame, without disturbing this loop.
        for (const auto& task : std::exchange(tasks, {})) Failures::Contain(task);
        if (server) server->Deliver(clockIsSimulated ? Time::RealDelta() : 0);
    }

    void OnAppPause(bool paused) override {
        if (!paused) RemoteValues::Refresh();
    }

    HttpClient& ConsentBackend() {
        const Settings& settings = Settings::Current();
        if (settings.consentHost.empty()) return standIn;
        // The client is made on first need and then kept, so a certificate file set later has no
        // effect on it.
        if (!server) server = std::make_unique<HttpsClient>(settings.consentCaFile);
        return *server;
    }

    std::vector<std::function<void()>> tasks;
    bool clockIsSimulated = false;

private:
    LocalConsentBackend standIn;
    std::unique_ptr<HttpsClient> server;
};

Ref<OnlineServices> services;

} // namespace

void Online::Start(Options options) {
    // Another Start keeps the running component and its queue, and only replaces the options.
    if (!services) services = SceneObject::Create("Online").Add<OnlineServices>();
    services->clockIsSimulated = options.clockIsSimulated;
    WebLinks::SetUp(std::move(options.openLink), options.resourcesFolder + "/privacy.html");
    RemoteValues::Refresh();
}

bool Online::isRunning() {
    return services != nullptr;
}

HttpClient* Online::consentBackend() {
    return services ? &services->ConsentBackend() : nullptr;
}

void Online::Later(std::function<void()> task) {
    if (services) services->tasks.push_back(std::move(task));
}

} // namespace velk
