/*
 * Takes over an OpenGL ES context that is already current, or makes one on a hidden window when
 * Require finds none open. Both ways pass through Adopt, which sets the fixed drawing state. Close
 * moves on the generation that GpuCopy::isCurrent compares, so a GpuSlot makes its copy afresh in
 * the next context.
 */
#include "platform/render/graphics.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/render/device/driver_memory.h"
#include "platform/render/gpu_copy.h"

namespace velk {
namespace {

bool opened = false, software = false;
SDL_Window* hiddenWindow = nullptr;
SDL_GLContext hiddenContext = nullptr;

// The attributes must be set before the window is created. A failure at any step leaves
// hiddenContext null, so the one check at the end reports them all.
void OpenWithoutWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        hiddenWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (hiddenWindow) hiddenContext = SDL_GL_CreateContext(hiddenWindow);
    if (!hiddenContext) throw GraphicsError(std::string("OpenGL ES 3.0 is not to be had: ") + SDL_GetError());
}

} // namespace

void Graphics::Adopt() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) throw GraphicsError("there is no current OpenGL ES context");
    software = false;
    for (const char* mark : {"llvmpipe", "softpipe", "SwiftShader"})
        software |= std::string_view(name).find(mark) != std::string_view::npos;
    multisampling = !software;
    opened = true;
    ReleaseCompilerMemory();
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Rows of pixels come without padding; the default alignment of 4 would take a row of 5 bytes
    // to be 8 long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Resources that static objects hold are freed after the driver has shut down, and must not call it then.
    std::atexit([] { ++GpuCopy::currentGeneration; });
}

void Graphics::Close() {
    ++GpuCopy::currentGeneration;
    opened = false;
    // A host's own context is left to the host; only the hidden one is destroyed here, the context
    // before its window.
    if (!hiddenContext) return;
    SDL_GL_DeleteContext(std::exchange(hiddenContext, nullptr));
    SDL_DestroyWindow(std::exchange(hiddenWindow, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Graphics::Require() {
    if (opened) return;
    OpenWithoutWindow();
    Adopt();
}

bool Graphics::isOpen() {
    return opened;
}
bool Graphics::isSoftware() {
    return software;
}

} // namespace velk
