/*
 * Fades a slab out after the ball's first touch and then turns off its collider and its picture.
 * The contact starts a clock, each step tints by the time elapsed, and a reset of ball or world
 * undoes it all.
 */
#include "elements/platform_temporary.h"

#include "ball/ball_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_object.h"
#include "play/event_manager.h"
#include "play/game.h"

namespace velk {
namespace {

const Color kFinalColor{0.28f, 0.28f, 0.28f, 1};
constexpr float kColorLost = 0.75f; // By the moment that it vanishes.

} // namespace

VELK_COMPONENT(PlatformTemporary);

void PlatformTemporary::Describe(Fields& fields) {
    fields.Add("fadeTime", fadeTime).AtLeast(0);
}

void PlatformTemporary::OnFirstFrame() {
    theCollider = object().Get<BoxCollider>();
    theRenderer = object().Get<MeshRenderer>();
    BallBehaviour::BallResetEvent.Add(this, &PlatformTemporary::Reset);
    EventManager::WorldResetEvent.Add(this, &PlatformTemporary::Reset);
    untouched = theRenderer->sharedMaterials();
    // An empty slot counts as white, so that the colours keep the same indices as the materials.
    for (const auto& material : untouched) originalColors.push_back(material ? material->GetColor("_Color") : kWhite);
}

void PlatformTemporary::OnContactBegin(const Contact& contact) {
    // Further touches during the fade do not restart the clock.
    if (!running && BallBehaviour::IsBall(contact.object)) Activate();
}

void PlatformTemporary::Activate() {
    running = true;
    myTime.Restart();
}

void PlatformTemporary::OnStep() {
    myTime.Tick();
    if (!running || Game::IsLevelLoading()) return;
    running = !myTime.HasRun(fadeTime);
    // With a fade time of 2, after 1 second the tint is 1 - 0.75 * 0.5 = 0.625.
    running ? Tint(1 - kColorLost * myTime.elapsed() / fadeTime) : Disappear();
}

void PlatformTemporary::Reset() {
    running = false;
    SetPresent(true);
    // Tint changes only the slab's own materials, so handing back the shared ones restores the
    // look.
    theRenderer->setSharedMaterials(untouched);
}

void PlatformTemporary::SetPresent(bool present) {
    theCollider->setEnabled(present);
    theRenderer->setEnabled(present);
}

void PlatformTemporary::Tint(float colorfulness) {
    for (int i = 0; i < std::ssize(originalColors); ++i) {
        Material& material = theRenderer->OwnMaterial(i);
        material.SetFloat("_Saturation", colorfulness);
        // Blends from the original colour, not the present one, so that the steps do not compound.
        material.SetColor("_Color", Lerp(originalColors[i], kFinalColor, 1 - colorfulness));
    }
}

} // namespace velk
