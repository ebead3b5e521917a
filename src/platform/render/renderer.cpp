/*
 * Draws a frame in two steps: every live camera is first asked to render its texture, then those
 * without a target draw to the surface. Textures come first so that the screen's cameras can show
 * this frame's content. Each camera's own overlay follows its pass, and the frame's overlay goes
 * between the cameras below kOverlayDepth and the rest.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/device/camera_pass.h"
#include "platform/render/device/draw_calls.h"
#include "platform/render/device/driver_memory.h"
#include "platform/render/device/program.h"
#include "platform/render/device/surface.h"
#include "platform/render/device/texture_storage.h"
#include "platform/render/graphics.h"
#include "platform/render/painter.h"
#include "platform/render/texture.h"

namespace velk {
namespace {

/// At once, and again later: a driver goes on compiling variants of a shader as new kinds of draw come along.
void TidyAfterNewShaders() {
    constexpr int kFramesUntilSettled = 120;
    static int framesSince = 0;
    // News sets the count back to 0. Otherwise it climbs to 121 and rests there, one past the
    // mark, so that the release at 120 happens once and not on every later frame.
    framesSince = Program::TakeNews() ? 0 : std::min(framesSince + 1, kFramesUntilSettled + 1);
    if (framesSince == 0 || framesSince == kFramesUntilSettled) ReleaseCompilerMemory();
}

} // namespace

void Renderer::DrawFrame(Rect viewport) {
    // A window without a whole pixel, as when minimized, draws nothing and leaves the count of
    // draw calls as it was.
    if (viewport.size.x < 1 || viewport.size.y < 1) return;
    DrawTargets();
    DrawScreen(Surface(Rect{glm::round(viewport.min), glm::round(viewport.size)}));
}

void Renderer::DrawFrame(RenderTexture& target) {
    DrawTargets();
    DrawScreen(Surface(target));
}

Bitmap Renderer::Capture() {
    RenderTexture target(Screen::width, Screen::height);
    DrawFrame(target);
    return target.Read();
}

void Renderer::Finish() {
    // OpenGL calls need a context, and before graphics are open there is nothing to wait for.
    if (Graphics::isOpen()) glFinish();
}

int Renderer::drawCalls() {
    return DrawCalls::count;
}

void Renderer::DrawTargets() {
    // Reset before the targets, so the count covers both them and the screen.
    DrawCalls::count = 0;
    TextureStorage::ReleaseIdle();
    for (const Camera* camera : Camera::AllLive()) camera->Render();
}

void Renderer::DrawScreen(const Surface& surface) {
    std::vector<Camera*> cameras = Camera::AllLive();
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    // The first camera draws first. If it keeps what is there, or there is none, the surface must
    // be cleared here or old content would show.
    if (cameras.empty() || cameras.front()->backdrop == Backdrop::Keep) surface.Clear(kBlack);
    const auto draw = [&](const Camera* camera) {
        CameraPass(*camera, surface).Draw();
        DrawOverlay(surface, camera);
    };
    // The search needs the cameras sorted by rising depth. With depths of 0, 100 and 101, the
    // frame's overlay is drawn after the first.
    const auto inFront = std::ranges::lower_bound(cameras, kOverlayDepth, {}, &Camera::depth);
    std::for_each(cameras.begin(), inFront, draw);
    DrawOverlay(surface, nullptr);
    std::for_each(inFront, cameras.end(), draw);
    surface.Complete();
    TidyAfterNewShaders();
}

// The camera must have a target. A pass with a replacement shader gets no overlay.
void Renderer::DrawToTarget(const Camera& camera, const Shader* replacement, std::string_view tag) {
    const Surface surface(*camera.target);
    CameraPass(camera, surface, replacement, tag).Draw();
    if (!replacement) DrawOverlay(surface, &camera);
    surface.Complete();
}

void Renderer::DrawOverlay(const Surface& surface, const Camera* camera) {
    // Listeners count pixels from the viewport's own corner; Flush gets that corner because
    // scissor boxes count from the surface's.
    Painter painter(surface.viewport().size);
    OverlayEvent.Raise(painter, camera);
    painter.Flush(surface.viewport().min);
}

} // namespace velk
