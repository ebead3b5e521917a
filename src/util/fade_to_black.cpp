/*
 * Darkens the view by driving one alpha value, directly through SetAlpha or through a tween, and
 * copying it to the renderer's material. The first frame must come before that, as it fetches the
 * renderer and base colour.
 */
#include "util/fade_to_black.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"

namespace velk {

VELK_COMPONENT(FadeToBlack);

FadeToBlack* FadeToBlack::GetInstance() {
    return Scene::FindOnce(instance, "FadeToBlack");
}

void FadeToBlack::OnFirstFrame() {
    renderer = object().Get<MeshRenderer>();
    initColor = renderer->OwnMaterial().GetColor("_Color");
    renderer->setEnabled(false);
}

void FadeToBlack::FadeTo(float target, float duration, Ease ease) {
    if (alpha == target) return;
    tweenAlpha.Kill();
    tweenAlpha = Tween::To(this, alpha, target, duration).Eased(ease).OnUpdate([this] { UpdateAlpha(); });
}

void FadeToBlack::SetAlpha(float newAlpha) {
    alpha = newAlpha;
    UpdateAlpha();
}

void FadeToBlack::UpdateAlpha() {
    // At zero the quad is switched off.
    renderer->setEnabled(alpha != 0);
    if (alpha != 0) renderer->OwnMaterial().SetColor("_Color", initColor.WithAlpha(alpha));
}

} // namespace velk
