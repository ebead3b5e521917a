/*
 * Runs the scene without a window, one frame per call, and draws into a texture on request. UTC
 * starts at a fixed moment and moves with Time::Real() and `utcShift`, not with the system's
 * clock. The screen's size and the clock are set before the runtime starts, so its services find
 * both in place.
 */
#include "platform/host/windowless_host.h"

#include "platform/core/date_time.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace velk {

WindowlessHost::WindowlessHost(ScreenSize size, int framesPerSecond, Runtime::Options options)
    : framesPerSecond(framesPerSecond) {
    Screen::width = size.Supported().width;
    Screen::height = size.Supported().height;
    UtcClock::SetSource([this, start = DateTime::Parse("2027-01-01T09:00:00").value()] {
        return start + TimeSpan::FromSeconds(Time::Real() + utcShift);
    });
    options.clockIsSimulated = true;
    runtime.emplace(options);
}

// The picture goes before the graphics that it belongs to. The clock's source captures this
// object, so it must be removed before the object is gone.
WindowlessHost::~WindowlessHost() {
    runtime.reset();
    picture.reset();
    Graphics::Close();
    UtcClock::SetSource({});
}

void WindowlessHost::RunFrame() {
    Scene::RunFrame(frameLength());
}

const RenderTexture& WindowlessHost::RunAndDrawFrame() {
    // Made at the first drawn frame and reused by later ones.
    if (!picture) picture = std::make_unique<RenderTexture>(Screen::width, Screen::height);
    Scene::RunFrame(frameLength(), [this] { Renderer::DrawFrame(*picture); });
    Renderer::Finish();
    return *picture;
}

void WindowlessHost::SetAway(bool isAway) {
    // Setting the same state again does nothing, so the scene hears only of changes.
    if (std::exchange(away, isAway) == isAway) return;
    if (!away) return Scene::LeaveBackground();
    InputFeed::CancelAll();
    Scene::EnterBackground();
}

} // namespace velk
