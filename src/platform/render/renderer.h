#pragma once

#include <memory>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/render/bitmap.h"

namespace velk {

class Camera;
class Material;
class Painter;
class RenderTexture;
class Shader;
class Surface;

/// Draws the scene. Until one of these operations draws, nothing needs a graphics driver.
class Renderer {
public:
    /// Cameras of this depth or more draw in front of the frame's overlay.
    static constexpr float kOverlayDepth = 100;

    /// Raised after each camera has drawn, with that camera, and once a frame with null.
    static inline Event<Painter&, const Camera*> OverlayEvent;
    /// What cameras show behind everything. Its "_Haze" colour is what distant things fade into.
    static inline std::shared_ptr<Material> skybox;

    /// Draws the enabled cameras and the overlay into that part of the window, in pixels. The rest of it turns black.
    static void DrawFrame(Rect viewport);
    /// The same into a texture, as a host without a window does.
    static void DrawFrame(RenderTexture& target);
    /// The frame as it is now, at the screen's size.
    static Bitmap Capture();
    /// Waits until all drawing is done.
    static void Finish();
    /// Since the last frame began.
    static int drawCalls();

private:
    friend class Camera;

    /// Begins a frame with the cameras that draw into textures.
    static void DrawTargets();
    static void DrawScreen(const Surface& surface);
    static void DrawToTarget(const Camera& camera, const Shader* replacement, std::string_view tag);
    static void DrawOverlay(const Surface& surface, const Camera* camera);
};

} // namespace velk
