/*
 * Renders the tagged shadow casters into a texture that a plane shows as its main texture. The
 * first frame sizes the camera, creates the texture and hides the plane; after that a routine
 * started in each frame draws the image once the frame is over. A small second component marks a
 * drawable as a caster of shadows.
 */
#include "ball/shadow_camera.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"

namespace velk {

VELK_COMPONENT(ShadowCam);
VELK_COMPONENT(ShadowSprite);

void ShadowCam::Describe(Fields& fields) {
    fields.Add("shadowPlane", shadowPlane).Required();
    fields.Add("shadowShader", shadowShader).Required();
    fields.Add("captureWidth", captureWidth).Between(1, 4096);
    fields.Add("captureHeight", captureHeight).Between(1, 4096);
}

void ShadowCam::OnFirstFrame() {
    camera = object().Get<Camera>();
    // An orthographic size is half the height of the view, so a plane scaled to 10 gets a size of
    // 5.
    camera->orthographicSize = shadowPlane->localScale().x * 0.5f;
    // Switched off, the camera draws only when RenderAtEndOfFrame asks it to.
    camera->setEnabled(false);

    rt = std::make_shared<RenderTexture>(captureWidth, captureHeight);
    rt->antiAliasing = 1;
    rt->sampling = {.filter = TextureFilter::Bilinear, .mipmaps = true, .anisotropy = 1};
    camera->target = rt;

    Ref(shadowPlane->Get<MeshRenderer>())->OwnMaterial().SetTexture("_MainTex", rt);
    // Hidden until the first image is drawn, so that an empty texture never shows.
    shadowPlane->setActive(false);
}

void ShadowCam::OnAfterFrame() {
    update = false;
    Run(RenderAtEndOfFrame());
}

Routine ShadowCam::RenderAtEndOfFrame() {
    co_await EndOfFrame();
    camera->RenderWithShader(*shadowShader, kCasterTag);
    shadowPlane->setActive(true);
}

void ShadowSprite::OnCreate() {
    if (Drawable* renderer = object().Get<Drawable>()) renderer->castsShadows = true;
}

} // namespace velk
