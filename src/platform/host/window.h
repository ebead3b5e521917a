#pragma once

#include <memory>
#include <string>

#include "platform/host/screen_size.h"

struct SDL_Window;

namespace velk {

/// The window and its graphics context. Opening it fixes the size of the game's screen.
class Window {
public:
    struct Options {
        std::string title;
        std::string icon; ///< The name of a texture.
        ScreenSize size;
        bool fullscreen = false;
    };

    /// Throws a GraphicsError when there is no display or no context to be had.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    ~Window();

    /// Draws the scene and shows it.
    void Present();
    void ToggleFullscreen();
    bool isMinimised() const;

    /// The place on the game's screen under a point of the window, given in fractions from its upper left.
    Vec2 ScreenPointAt(Vec2 fraction) const;
    /// In the units in which the mouse is reported.
    Vec2 sizeInPoints() const;

private:
    ScreenSize sizeInPixels() const;
    Rect viewport() const;
    void SetIcon(const std::string& name);

    std::shared_ptr<void> video;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<void> context;
    int swapInterval = -1;
};

} // namespace velk
