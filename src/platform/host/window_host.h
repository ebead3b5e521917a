#pragma once

#include "platform/host/runtime.h"
#include "platform/host/window.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;

namespace velk {

/// Runs the scene in a window, on the real clock, with sound and the player's own hands.
class WindowHost {
public:
    /// Throws, in words for the player, when the game cannot start.
    WindowHost(const Window::Options& windowOptions, Runtime::Options runtimeOptions);
    ~WindowHost();

    /// Returns when the game asks to quit, the window is closed, or SIGINT or SIGTERM arrives.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleButton(const SDL_MouseButtonEvent& button) const;
    void HandleFinger(const SDL_TouchFingerEvent& finger) const;
    void HandleWindowChange(int change);
    Vec2 MouseAt(int x, int y) const;

    Window window;
    std::optional<Runtime> runtime;
    bool away = false;
};

} // namespace velk
