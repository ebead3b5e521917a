/*
 * Opens an SDL window with an OpenGL ES 3.0 context, draws the scene into it and converts window
 * positions to places on the game's screen. The constructor starts video, then makes the window,
 * then the context, and the members are destroyed in the reverse order. The size of the game's
 * screen is taken once, from the drawable size at opening. After a resize the picture is scaled
 * into the window by viewport(), which drawing and ScreenPointAt share, so that pointers land on
 * what is shown.
 */
#include "platform/host/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/core/screen.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/scene/resources.h"

namespace velk {
namespace {

constexpr ScreenSize kSmallestWindow{320, 180};

[[noreturn]] void Fail(std::string_view what) {
    throw GraphicsError(fmt::format("{}: {}", what, SDL_GetError()));
}

// The pointer that it returns is null, but its deleter still runs when the last owner lets go, and
// that shuts SDL down. It also does so when a later step of Window's constructor throws.
std::shared_ptr<void> OpenVideo() {
    // Left to itself, SDL would fall back to a driver that shows nothing.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw GraphicsError("Cannot open a window: there is no display");
    // X11 wins when both displays are there. The default priority lets a driver named in the
    // environment override this choice.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland", SDL_HINT_DEFAULT);
    // SDL would otherwise turn touches into mouse events and the reverse, and one press would
    // arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The game runs without vertical sync, and the compositor keeps that from tearing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window");
    return {nullptr, [](void*) { SDL_Quit(); }};
}

SDL_Window* OpenWindow(const Window::Options& options) {
    // These must be set before the window is created, because SDL chooses its pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    ScreenSize size = options.size;
    if (SDL_DisplayMode desktop; options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        size = {desktop.w, desktop.h};
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags);
    if (!window) Fail("Cannot open a window for OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
    return window;
}

/// Only a finger on a screen that the game fills covers a known distance.
float TouchDensity(bool fullscreen) {
    // Stays 0 in a window, without a touch screen, or when SDL does not know the density.
    float dpi = 0;
    for (int i = 0; fullscreen && i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT)
            SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi);
    return dpi;
}

} // namespace

Window::Window(const Options& options) : video(OpenVideo()), window(OpenWindow(options), SDL_DestroyWindow) {
    const SDL_GLContext made = SDL_GL_CreateContext(window.get());
    if (!made) Fail("Cannot draw with OpenGL ES 3.0");
    context.reset(made, SDL_GL_DeleteContext);
    Graphics::Adopt();
    SetIcon(options.icon);
    SDL_StopTextInput();

    const ScreenSize screen = sizeInPixels().Supported();
    Screen::width = screen.width;
    Screen::height = screen.height;
    Screen::dpi = TouchDensity(options.fullscreen);
}

Window::~Window() {
    // The context is still alive here, since the members are destroyed only after this body.
    Graphics::Close();
}

void Window::SetIcon(const std::string& name) {
    Bitmap icon = Bitmap::ReadPng(Resources::PathOf(name + ".png"));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
    // The icon is not worth failing over, so the window goes on without it.
    if (!surface) return;
    // The surface starts at the top, so its row 0 takes the bitmap's last row. Rows are copied one
    // by one because `pitch` may be wider than the pixels of a row.
    for (int row = 0; row < icon.height; ++row)
        std::copy_n(icon.at(0, icon.height - 1 - row), icon.width * icon.channels,
                    static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{row} * surface->pitch);
    SDL_SetWindowIcon(window.get(), surface);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(surface);
}

void Window::Present() {
    // Asks the driver only when the setting has changed. The initial -1 makes the first frame
    // apply a setting of 0 or 1.
    if (const int wanted = Screen::verticalSync; std::exchange(swapInterval, wanted) != wanted)
        SDL_GL_SetSwapInterval(wanted);
    Renderer::DrawFrame(viewport());
    SDL_GL_SwapWindow(window.get());
}

void Window::ToggleFullscreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test recognises the mode that is set
    // below.
    const bool isFullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::isMinimised() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

ScreenSize Window::sizeInPixels() const {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

Vec2 Window::sizeInPoints() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {width, height};
}

Rect Window::viewport() const {
    return ScreenSize{Screen::width, Screen::height}.FittedInto(sizeInPixels());
}

// Flips y, because the fraction counts from the top and the screen from the bottom. With a
// 1280x720 screen in 1920x1200 pixels, the middle is (960, 600), less the picture's corner (0,
// 60), over 1920x1080, which gives (640, 360). A point on the bars falls outside the screen: the
// window's upper left gives y = 760.
Vec2 Window::ScreenPointAt(Vec2 fraction) const {
    const ScreenSize pixels = sizeInPixels();
    const Rect picture = viewport();
    return (Vec2(fraction.x * pixels.width, (1 - fraction.y) * pixels.height) - picture.min) / picture.size *
           Screen::size();
}

} // namespace velk
