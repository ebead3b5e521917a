/*
 * Drives the scene from SDL's events and the real clock. Each turn of the loop in Run waits for
 * the frame's time, hands the waiting events to the input feed or the scene, then runs one frame
 * that draws through the window. Mouse and finger positions both pass through
 * Window::ScreenPointAt, so input arrives in the coordinates of the game's screen. The flag `away`
 * joins focus and minimising into one state, which slows the loop and tells the scene when it
 * enters or leaves the background.
 */
#include "platform/host/window_host.h"

#include <SDL.h>

#include <random>

#include "platform/audio/audio_device.h"
#include "platform/core/screen.h"
#include "platform/host/frame_pacer.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"

namespace velk {
namespace {

// Enough to notice a return at once, at next to no cost.
constexpr int kFrameRateWhileAway = 15;

} // namespace

WindowHost::WindowHost(const Window::Options& windowOptions, Runtime::Options runtimeOptions) : window(windowOptions) {
    // Replaces the caller's seed, so that runs differ.
    runtimeOptions.seed = std::random_device()();
    runtimeOptions.openLink = [](const std::string& link) { return SDL_OpenURL(link.c_str()) == 0; };
    runtime.emplace(runtimeOptions);
    AudioDevice::Open();
}

// The runtime ends first, while sound and the graphics context still exist. The window closes
// last, as a member declared before the runtime.
WindowHost::~WindowHost() {
    runtime.reset();
    AudioDevice::Close();
}

void WindowHost::Run() {
    FramePacer pacer;
    while (!Scene::quitRequested()) {
        const double seconds = pacer.WaitForFrame(away ? kFrameRateWhileAway : Screen::targetFrameRate);
        // Events are handled before the frame runs, so it already sees input that came during the
        // wait.
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // A minimised window skips only the drawing; the scene's frame still runs.
        Scene::RunFrame(seconds, [this] {
            if (!window.isMinimised()) window.Present();
        });
    }
}

void WindowHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Scene::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_MOUSEMOTION: return InputFeed::MouseMove(MouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
    }
}

void WindowHost::HandleWindowChange(int change) {
    const bool left = change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED;
    const bool returned = change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_RESTORED;
    // Minimising can report a lost focus as well. The exchange lets only the first of the two
    // through, so each EnterBackground is matched by one LeaveBackground.
    if (left && !std::exchange(away, true)) {
        // A key or button held now may be released while another window has the focus, and that
        // release would not arrive here.
        InputFeed::CancelAll();
        Scene::EnterBackground();
    } else if (returned && std::exchange(away, false)) {
        Scene::LeaveBackground();
    }
}

void WindowHost::HandleKey(const SDL_KeyboardEvent& key) {
    // SDL repeats the press of a held key; only the real press and release go on.
    if (key.repeat) return;
    const bool down = key.state == SDL_PRESSED;
    const auto feed = down ? InputFeed::KeyDown : InputFeed::KeyUp;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return feed(Key::Back);
        case SDLK_SPACE: return feed(Key::Space);
        case SDLK_F11:
            // Acts on the press alone, or the release would switch straight back.
            if (down) window.ToggleFullscreen();
    }
}

void WindowHost::HandleButton(const SDL_MouseButtonEvent& button) const {
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) return;
    const auto feed = button.state == SDL_PRESSED ? InputFeed::MouseDown : InputFeed::MouseUp;
    feed(button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right, MouseAt(button.x, button.y));
}

void WindowHost::HandleFinger(const SDL_TouchFingerEvent& finger) const {
    // A touch pad reports fingers too, beside the pointer that it moves.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const auto feed = finger.type == SDL_FINGERDOWN ? InputFeed::FingerDown
                      : finger.type == SDL_FINGERUP ? InputFeed::FingerUp
                                                    : InputFeed::FingerMove;
    feed(static_cast<int>(finger.fingerId), window.ScreenPointAt({finger.x, finger.y}));
}

Vec2 WindowHost::MouseAt(int x, int y) const {
    // Half a unit aims at the middle of the mouse's cell: x = 0 in a window 1280 wide becomes 0.5
    // / 1280. The division uses points rather than pixels, as the two differ on dense displays.
    return window.ScreenPointAt((Vec2(x, y) + 0.5f) / window.sizeInPoints());
}

} // namespace velk
